/*
 * Keeps shared levels, players, ratings and tries in memory and turns each request into a JSON
 * reply. Answer tries the request as a query first, and what is no query goes to TakeReport, which
 * changes the state and gives back a reason if it refuses. The order of the level list carries
 * meaning: it decides the featured and recent chapters and the creators' numbers. Nothing here
 * locks; StandInServer calls in with its mutex held.
 */
#include "standin/StandInWorld.h"

#include <algorithm>
#include <ctime>

#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "foundation/utils/Utils.h"

namespace flonk {
namespace {

constexpr std::size_t pageSize = 100;
constexpr std::size_t featuredCount = 10;

// A missing or unreadable number counts as 0, so a chapter request without a chunk asks for the
// first page.
int Number(const std::string& text) {
    return Text::ParseInt(text).value_or(0);
}

bool IsVictory(const StandInRequest& request) {
    return request["result"].starts_with("victory");
}

} // namespace

// If a field was sent twice, the first one counts.
std::string StandInRequest::operator[](std::string_view key) const {
    const auto found = std::ranges::find(form, key, &HttpForm::value_type::first);
    return found == form.end() ? "" : found->second;
}

// A refusal is an ordinary JSON reply too, with the status "error" and the reason beside it.
std::string StandInWorld::Answer(const StandInRequest& request) {
    if (const auto reply = AnswerQuery(request))
        return *reply;
    const std::string refusal = TakeReport(request);
    return ToJson(WebActionStatusSpec{refusal.empty() ? "success" : "error", refusal});
}

// Appends without looking for a level of the same id; StoreLevel checks that beforehand. Growing
// the list can move its elements, so pointers from FindLevel or Chapter must not be kept across
// this call.
void StandInWorld::Share(const LevelData& level, const std::string& playerId) {
    levels.push_back({level, {.levelId = level.levelId, .playerId = playerId, .shareTimestamp = Timestamp()}});
}

void StandInWorld::ShareSamples(int count) {
    std::vector<LevelData> builtIn;
    for (const std::string& name : Resources::List("Levels")) {
        // Suites are loaded whole, and only until there are enough levels, so a small count does
        // not read them all.
        if (const auto suite = std::ssize(builtIn) < count ? Resources::Load<LevelSuiteSO>("Levels/" + name) : nullptr)
            builtIn.insert(builtIn.end(), suite->levels.begin(), suite->levels.end());
    }
    constexpr const char* creators[] = {"wobbly walrus", "nimble newt", "sunny sasquatch"};
    for (int index = 0; index < count && !builtIn.empty(); ++index) {
        const char* creator = creators[index % std::size(creators)];
        const std::string playerId = Utils::GetMd5Hash(creator);
        // Wraps round when there are fewer built-in levels than asked for: with 50 of them, sample
        // 70 is a copy of level 20.
        LevelData level = builtIn[index % builtIn.size()];
        // Copies of one level need ids of their own, or FindLevel would stop at the first. Hashing
        // the index gives the same ids on every run.
        level.levelId = Utils::GetMd5Hash("sample " + std::to_string(index));
        Player(playerId).playername = creator;
        Share(level, playerId);

        // Refers to the level just added, and is good only until the next Share.
        CloudChapterLevelStatSpec& stats = levels.back().stats;
        // The figures are spread out but repeatable, so the sorted chapters differ from the
        // sharing order. Sample 20 gets 740 % 500 = 240 plays, 80 wins and 220 % 40 = 20 likes.
        stats.playCount = index * 37 % 500;
        stats.winCount = stats.playCount / 3;
        stats.likeCount = index * 11 % 40;
    }
}

// Null when no level has this id. The pointer holds until levels are added or removed.
StandInWorld::SharedLevel* StandInWorld::FindLevel(const std::string& levelId) {
    const auto found =
        std::ranges::find(levels, levelId, [](const SharedLevel& shared) { return shared.level.levelId; });
    return found == levels.end() ? nullptr : &*found;
}

// The game's own date clock belongs to another thread.
std::string StandInWorld::Timestamp() const {
    const DateTime machineTime = DateTime::FromParts(1970, 1, 1)->AddSeconds(static_cast<double>(std::time(nullptr)));
    return Utils::DateTimeToTimestampString(now.value_or(machineTime));
}

// A player exists from the first mention: an unknown id gets the default name, a known one keeps
// its own.
WebPlayerNameSpec& StandInWorld::Player(const std::string& playerId) {
    return players.try_emplace(playerId, WebPlayerNameSpec{.playername = "anonymous aardvark"}).first->second;
}

// A creator's number is their place in this list, from 1.
std::vector<std::string> StandInWorld::CreatorIds() const {
    // Owners A, B, A, C give A, B, C, numbered 1 to 3. The list is worked out afresh on each call,
    // so once B's last level is deleted, C becomes number 2.
    std::vector<std::string> ids;
    for (const SharedLevel& shared : levels)
        if (std::ranges::find(ids, shared.stats.playerId) == ids.end())
            ids.push_back(shared.stats.playerId);
    return ids;
}

// Fills in what the stored stats lack. The name is looked up now, so a rename shows on older
// levels too, and the likes of players are added to the stored count: 20 with three in likedBy
// makes 23.
CloudChapterLevelStatSpec StandInWorld::StatsOf(const SharedLevel& shared) {
    CloudChapterLevelStatSpec stats = shared.stats;
    stats.playerName = Player(stats.playerId).playername;
    stats.likeCount += shared.likedBy.size();
    return stats;
}

std::vector<const StandInWorld::SharedLevel*> StandInWorld::Chapter(const std::string& name) const {
    std::vector<const SharedLevel*> chapter;
    for (const SharedLevel& shared : levels)
        chapter.push_back(&shared);
    // The sort is stable, so levels with equal measures stay in the order they were shared.
    const auto mostFirst = [&](auto measure) { std::ranges::stable_sort(chapter, std::greater(), measure); };

    if (name == "featured") {
        // The minimum matters: resizing beyond the present size would add null pointers.
        chapter.resize(std::min(chapter.size(), featuredCount));
    } else if (name == "recent") {
        std::ranges::reverse(chapter);
    } else if (name == "played") {
        mostFirst([](const SharedLevel* shared) { return shared->stats.playCount; });
    } else if (name == "liked") {
        // The same sum that StatsOf reports, so the order agrees with the counts the player sees.
        mostFirst([](const SharedLevel* shared) { return shared->stats.likeCount + shared->likedBy.size(); });
    } else if (name == "random") {
        // Sorting by a hash of the id looks shuffled but comes out the same on each request, so a
        // level is not repeated or lost between pages.
        mostFirst([](const SharedLevel* shared) { return Utils::GetMd5Hash(shared->level.levelId); });
    } else {
        const std::vector<std::string> creators = CreatorIds();
        // "creator2" gives index 1. A number of 0, or a name without one, wraps round to the
        // largest index, which is past the end and leaves the chapter empty.
        const std::size_t index = Number(Text::Replace(name, "creator", "")) - std::size_t{1};
        std::erase_if(chapter, [&](const SharedLevel* shared) {
            return index >= creators.size() || shared->stats.playerId != creators[index];
        });
    }
    return chapter;
}

// No value means that the action is not a query, which sends Answer on to TakeReport.
std::optional<std::string> StandInWorld::AnswerQuery(const StandInRequest& request) {
    const std::string action = request["action"];
    if (action == "mobilegetdatetime")
        return ToJson(GetDateTime());
    if (action == "mobilegetplayername")
        return ToJson(Player(request["playerid"]));
    if (action == "mobilegetsillyname")
        return ToJson(WebSillyNameSpec{"grumpy walrus fiesta"});
    // Looking up an unknown name adds an empty suite and replies with that, rather than with an
    // error. The ratings and bot tries below work the same way by level id.
    if (action == "mobilegetlevelsuite")
        return ToJson(suites[request["levelsuitename"]]);
    if (action == "mobilegetcloudchapterdatav2")
        return ToJson(GetChapterPage(request["chaptername"], Number(request["chapterchunk"])));
    if (action == "mobilegetcloudcreatordata")
        return ToJson(GetCreators());
    if (action == "mobilegetlevelstats")
        return ToJson(GetLevelStats(request["levelid"]));
    if (action == "mobilegetlevelratingdata")
        return ToJson(ratings[request["levelid"]]);
    if (action == "mobilegetbotleveltrydata")
        return ToJson(botTries[request["levelid"]]);
    if (action == "mobilegetrestoreprogress")
        return ToJson(restoreGrant);
    return std::nullopt;
}

WebTimestampSpec StandInWorld::GetDateTime() const {
    const std::string dt = Timestamp();
    // The offsets rely on a timestamp of eight date digits, one separator at position 8 and six
    // time digits. Noon on 15 January 2027 gives 2027, 01, 15, 12, 00, 00, followed by the whole
    // text.
    return {dt.substr(0, 4), dt.substr(4, 2), dt.substr(6, 2), dt.substr(9, 2), dt.substr(11, 2), dt.substr(13, 2), dt};
}

// A page past the end is answered with the first.
CloudChapterDataSpec StandInWorld::GetChapterPage(const std::string& name, unsigned page) {
    const std::vector<const SharedLevel*> chapter = Chapter(name);
    CloudChapterDataSpec reply;
    reply.totalLevelCount = static_cast<unsigned>(chapter.size());
    // With 250 levels, page 2 holds the 50 from index 200, while page 3 would start at 300 and
    // becomes page 0. The reply names the page really sent.
    reply.chapterChunk = page * pageSize < chapter.size() ? page : 0;
    reply.refreshTimestamp = Timestamp();
    const std::size_t first = reply.chapterChunk * pageSize;
    for (std::size_t index = first; index < std::min(first + pageSize, chapter.size()); ++index) {
        // Level and stats are added in pairs, so the same index in both lists means the same
        // level.
        reply.levels.push_back(chapter[index]->level);
        reply.levelStats.push_back(StatsOf(*chapter[index]));
    }
    return reply;
}

// The numbers follow CreatorIds, as they do in Chapter, so a number listed here can be asked for
// as a "creator" chapter.
CloudCreatorData StandInWorld::GetCreators() {
    CloudCreatorData reply;
    for (const std::string& playerId : CreatorIds())
        reply.creators.push_back({Player(playerId).playername, static_cast<unsigned>(reply.creators.size() + 1)});
    return reply;
}

// Takes ids separated by commas. Unknown ones are left out, so the reply can be shorter than the
// request and has to be matched by id, not by position.
WebLevelStatsData StandInWorld::GetLevelStats(const std::string& levelIds) {
    WebLevelStatsData reply;
    for (const std::string& levelId : Text::Split(levelIds, ','))
        if (const SharedLevel* shared = FindLevel(levelId))
            reply.levelstats.push_back(StatsOf(*shared));
    return reply;
}

// An empty result means accepted. Storing, deleting and marking can refuse for reasons of their
// own; the reports below them succeed once the action is known, and the misc stats log is accepted
// without being kept.
std::string StandInWorld::TakeReport(const StandInRequest& request) {
    const std::string action = request["action"];
    if (action == "mobileplayerlevelnew" || action == "mobileplayerleveledit")
        return StoreLevel(request);
    if (action == "mobileplayerleveldelete")
        return DeleteLevel(request);
    if (action == "mobileplayerlevellike" || action == "mobileplayerlevelflag")
        return MarkLevel(request);

    if (action == "mobilesetplayername")
        Player(request["playerid"]).playername = request["playername"];
    else if (action == "mobileplayerleveltrynew")
        CountTry(request);
    else if (action == "mobilebotleveltrynew")
        CountBotTry(request);
    else if (action == "mobilelevelratingnew")
        AddRating(request);
    else if (action == "mobilelogrestoreprogress")
        restoreGrant = {};
    else if (action != "mobileplayermiscstatslog")
        return "unknown action";
    return {};
}

std::string StandInWorld::StoreLevel(const StandInRequest& request) {
    LevelData level;
    // The hash covers the field as it was sent, so it must be checked before the web escaping is
    // undone.
    if (Utils::GetMd5Hash(request["leveldata"]) != request["leveldatahash"])
        return "the level does not match its hash";
    if (!FromJson(Utils::UnescapeJsonDataFromWeb(request["leveldata"]), level) || level.levelId != request["levelid"])
        return "the level cannot be read";

    // New and edited levels take the same path, and the id decides: an unknown one is shared, and
    // one the player already owns is replaced in place, keeping its stats, likes and position in
    // the list.
    SharedLevel* shared = FindLevel(level.levelId);
    if (!shared)
        Share(level, request["playerid"]);
    else if (shared->stats.playerId == request["playerid"])
        shared->level = level;
    else
        return "the level is another player's";
    return {};
}

// Both the id and the owner must match, so another player's level gets the same reply as a missing
// one.
std::string StandInWorld::DeleteLevel(const StandInRequest& request) {
    const auto isTheirs = [&](const SharedLevel& shared) {
        return shared.level.levelId == request["levelid"] && shared.stats.playerId == request["playerid"];
    };
    return std::erase_if(levels, isTheirs) > 0 ? "" : "no such level";
}

// Flags are for a moderator, and the stand-in has none.
std::string StandInWorld::MarkLevel(const StandInRequest& request) {
    SharedLevel* shared = FindLevel(request["targetlevelid"]);
    if (!shared)
        return "no such level";
    // Likes are a set of player ids, so liking twice counts once and taking back a like never
    // given does nothing. Any other value is accepted without effect.
    if (request["flag"] == "1")
        shared->likedBy.insert(request["flaggingplayerid"]);
    else if (request["flag"] == "0")
        shared->likedBy.erase(request["flaggingplayerid"]);
    return {};
}

// A try at an unknown level is dropped, yet still reported as a success. A victory adds 1 to the
// wins, anything else 0.
void StandInWorld::CountTry(const StandInRequest& request) {
    if (SharedLevel* shared = FindLevel(request["levelid"])) {
        ++shared->stats.playCount;
        shared->stats.winCount += IsVictory(request);
    }
}

// Keeps one running total per level and bot name, started at the bot's first try; the level need
// not be among the shared ones.
void StandInWorld::CountBotTry(const StandInRequest& request) {
    std::vector<WebBotLevelTrySpec>& bots = botTries[request["levelid"]].botleveltries;
    auto bot = std::ranges::find(bots, request["botname"], &WebBotLevelTrySpec::botname);
    if (bot == bots.end())
        bot = bots.insert(bot, {.botname = request["botname"]});
    ++bot->totaltrycount;
    // Scores add up over all tries, moves over victories alone. A loss with 100 points and a win
    // with 300 points in 12 moves give 2 tries, 400 points, 1 victory and 12 used moves.
    bot->totalscore += Number(request["score"]);
    if (IsVictory(request)) {
        ++bot->totalvictorycount;
        bot->totalvictoryusedmovecount += Number(request["usedmovecount"]);
        bot->totalvictoryleftovermovecount += Number(request["leftovermovecount"]);
    }
}

// Each rating is added to the list, so a second one from the same player stands beside the first
// instead of replacing it.
void StandInWorld::AddRating(const StandInRequest& request) {
    ratings[request["levelid"]].levelratings.push_back({request["playername"], Number(request["difficultyrating"]),
                                                        Number(request["funrating"]), request["notes"], Timestamp()});
}

} // namespace flonk
