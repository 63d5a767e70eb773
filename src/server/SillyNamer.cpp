#include "server/SillyNamer.h"

#include <fmt/core.h>

#include "engine/base/Random.h"

namespace flonk::SillyNamer {
namespace {

// The odd spellings are on purpose.
// clang-format off
constexpr const char* sillynameprefixes[] = {
    "alabaster", "ambitious", "ancient", "angry", "anonymous", "appalling", "awesome", "awful", "awkward", "beaming",
    "bearded", "beautiful", "bitter", "blue", "boneless", "boxy", "bumpy", "bushy", "calico", "cheesy", "chunky",
    "circular", "clever", "cloudy", "clumsy", "clunky", "complete", "crabby", "crimson", "crispy", "crumbly",
    "crusty", "cyan", "deafening", "dodgy", "dreadful", "earthy", "ebony", "edgy", "enormous", "excellent", "exotic",
    "explosive", "extreme", "falling", "festering", "fierce", "fiery", "fishy", "flabby", "flammable", "flighty",
    "floppy", "flowery", "fluffy", "flying", "foamy", "foggy", "freaky", "friendly", "frightful", "frigid", "frilly",
    "frisky", "frizzy", "frosty", "frozen", "fruity", "fudgy", "funky", "furry", "fuzzy", "giant", "glowing",
    "gnarly", "grassy", "green", "grouchy", "grumpy", "grungy", "haphazard", "happy", "healthy", "hidden", "hilly",
    "honking", "humongous", "icky", "immense", "incessant", "indigo", "irksome", "itchy", "janky", "juicy", "jumpy",
    "khaki", "kinky", "languid", "lanky", "lavender", "lazy", "leafy", "loathsome", "loud", "lumpy", "magenta",
    "magical", "magnetic", "maroon", "marvelous", "mauve", "modern", "mossy", "murky", "musty", "nasty", "naughty",
    "neon", "nerdy", "nimble", "noisy", "notorious", "oblong", "obscure", "olive", "orange", "paisley", "parched",
    "peaceful", "peachy", "perfect", "perky", "perplexing", "pink", "pleasant", "pointless", "polished", "prickly",
    "pudgy", "puffy", "purple", "radiant", "raging", "rainy", "rancid", "red", "renegade", "rocky", "rolling",
    "rotten", "rough", "roving", "rumpled", "rural", "rusty", "saffron", "salty", "sandy", "scary", "scorched",
    "scruffy", "seamless", "secret", "severe", "shaky", "shiny", "shocking", "silent", "silky", "silly", "simple",
    "slick", "slipshod", "sloppy", "smelly", "smoky", "smooth", "snarky", "sneaky", "snowy", "soggy", "sour",
    "sparkly", "spicy", "spiffy", "spooky", "springy", "spurious", "squeaky", "squishy", "steaming", "sticky",
    "stormy", "stylish", "sublime", "sunny", "superb", "sweet", "terrific", "thunderous", "tilting", "tinted",
    "trippy", "turquoise", "twiggy", "twinkly", "twisty", "unknown", "urban", "verdent", "vexing", "wiggly", "wobbly",
    "wrinkly", "yellow"};

constexpr const char* sillynamemidfixes[] = {
    "aardvark", "albatross", "alligator", "alpaca", "anaconda", "antelope", "armadillo", "arugula", "badger",
    "banana", "barracuda", "beluga", "billygoat", "bison", "boysenberry", "bronco", "buffalo", "bullfrog", "bunny",
    "butterfly", "buzzard", "capybara", "caramel", "cardamom", "cardboard", "caterpillar", "catfish", "chameleon",
    "chantilly", "chickadee", "chicken", "chinchilla", "chipmunk", "chocolate", "cobra", "cockatoo", "coconut",
    "coriander", "coyote", "crocodile", "dingo", "donkey", "dragonfly", "eggplant", "elderberry", "elephant",
    "evergreen", "exciting", "ferret", "filbert", "flower", "football", "garbanzo", "gargoyle", "garlic", "gecko",
    "ginger", "giraffe", "girder", "gnome", "goose", "gopher", "gorgonzola", "gorilla", "grape", "grasshopper",
    "guppy", "hamster", "heifer", "hippo", "hockey", "humpback", "hyena", "iguana", "jellyfish", "juggernaut",
    "kangaroo", "koala", "kookaburra", "kumquat", "ladybug", "lampshade", "lemon", "lemur", "leopard", "lilly",
    "lime", "llama", "lobster", "longhorn", "malamute", "mango", "mangrove", "manta", "marmot", "mastadon", "melon",
    "metallic", "mongoose", "monkey", "moose", "muffin", "mustang", "narwhal", "nematode", "newt", "ninja", "nougat",
    "nuclear", "nylon", "ocelot", "octopus", "okapi", "okra", "onion", "orangutan", "orca", "orchid", "ostrich",
    "otter", "oyster", "pansy", "panther", "papaya", "parrot", "partridge", "peacock", "peanut", "penguin",
    "peppermint", "persimmon", "petunia", "pheasant", "pickle", "piglet", "pika", "pinto", "piranha", "pistachio",
    "plankton", "plantain", "platypus", "plum", "polyester", "pomegranate", "pony", "poodle", "poppyseed",
    "porcupine", "porpoise", "possum", "potato", "pufferfish", "pumpernickel", "pumpkin", "raccoon", "racquetball",
    "rainbow", "raspberry", "reindeer", "rhino", "rhubarb", "ricecake", "rodent", "rooster", "rottweiler", "rutabaga",
    "salamander", "salami", "salsa", "sasquatch", "sassafras", "scorpion", "scrapiron", "seahorse", "shark", "sheep",
    "sizzle", "skeleton", "skunk", "soybean", "space", "spider", "squash", "squid", "stallion", "stereo", "stinkbug",
    "swizzle", "tarantula", "termite", "thistle", "tiger", "toffee", "torpedo", "toucan", "turnip", "turtle",
    "unicorn", "vanilla", "velveteen", "wallaby", "walrus", "wardrobe", "weevil", "whistle", "wildebeest", "winter",
    "wishbone", "wombat", "woodchuck", "wooden", "yak", "yeti", "zebra", "zephyr"};

constexpr const char* sillynamesuffixes[] = {
    "affair", "apocalypse", "archive", "attack", "badlands", "banter", "barbeque", "barrage", "basin", "battle",
    "bayou", "beach", "bicycle", "biscuit", "blaster", "blinker", "blubber", "bonanza", "boogaloo", "boomerang",
    "boondoggle", "boulevard", "breakfast", "brunch", "bubble", "buffet", "bungalow", "bunker", "cacophony",
    "calamity", "casserole", "cavalcade", "cavern", "chandelier", "cluster", "collection", "company", "concerto",
    "conclave", "contest", "convention", "corkscrew", "counter", "cove", "creek", "crossing", "crush", "curlicue",
    "cyclone", "desert", "disaster", "diversion", "doodler", "dream", "enchilada", "encounter", "epiphany", "episode",
    "escargot", "experiment", "express", "fencepost", "fertilizer", "fiesta", "fjord", "flood", "fondue", "forest",
    "fracas", "frenzy", "fricassee", "frittata", "galaxy", "gang", "garage", "gazpacho", "goulash", "gravy", "gulch",
    "gumbo", "gusset", "hammock", "hatcher", "herder", "hiatus", "highlands", "highway", "honker", "hootenanny",
    "hurricane", "hushpuppy", "igloo", "incident", "influx", "innertube", "interlude", "island", "jambalaya",
    "jamboree", "jargon", "jumble", "jungle", "kazoo", "kerfuffle", "kisser", "lagoon", "lake", "landslide",
    "linebacker", "loaf", "loop", "lunch", "marmalade", "marsh", "mashup", "maze", "meadow", "meltdown", "meringue",
    "mission", "mistake", "mixup", "molasses", "mountain", "nebula", "nightmare", "nutcracker", "onslaught",
    "operator", "orchestra", "origami", "outbreak", "palisade", "paprikash", "paradise", "parfait", "party", "peak",
    "peninsula", "picker", "pizza", "plaza", "pleater", "polenta", "pond", "potpourri", "powwow", "preserve",
    "promenade", "pyramid", "quest", "quicksand", "race", "railroad", "rainforest", "rally", "ravine", "rendezvous",
    "retreat", "ridge", "rigamarole", "riot", "ripple", "roadhouse", "rodeo", "rotunda", "ruckus", "ruse",
    "sanctuary", "scheme", "scrimmage", "scuffle", "shindig", "showdown", "sideburns", "siesta", "sinkhole",
    "smorgasbord", "snack", "spelunker", "spinner", "sprocket", "stack", "stampede", "steamer", "surge", "swamp",
    "symphony", "teepee", "tendency", "teriyaki", "tetrazzini", "theater", "tickler", "tirade", "tornado",
    "treadmill", "trick", "trombone", "truckstop", "tundra", "turf", "tussle", "tuxedo", "tweezer", "typhoon",
    "unicycle", "uprising", "valley", "volcano", "wasteland", "waterfall", "weaver", "whacker", "yardstick",
    "ziggurat"};
// clang-format on

} // namespace

std::string GetComboName() {
    const char* prefix = Random::Pick(sillynameprefixes);
    const char* midfix = Random::Pick(sillynamemidfixes);
    const char* suffix = Random::Pick(sillynamesuffixes);
    return fmt::format("{} {} {}", prefix, midfix, suffix);
}

} // namespace flonk::SillyNamer
