"""The colour pieces of the other item themes. Each has its own silhouette, and a solid middle for the zap marks."""

from pieceart import COLORS, INK, PEARL, WOOD, Picture, circle, ellipse, hue_of, mix, polygon, star

RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE = COLORS.values()
LEAF = hue_of("#2fae4a")


def leaf(picture, x, y, degrees, scale=1.0):
    with picture.placed(x, y, scale, degrees):
        picture.body("M50 50C52 39 63 35 74 38 73 49 62 55 50 50Z", LEAF, shadow=False, gloss=False, outline=1.6, lip=2)
    return picture


def stalk(picture, path):
    return picture.stroke(path, WOOD.line, 7.5).stroke(path, WOOD.dark, 4)


def dots(picture, points, color, radius, opacity=1):
    for x, y in points:
        picture.fill(circle(x, y, radius), color, opacity=opacity)
    return picture


def strawberry():
    berry = Picture().body("M50 92C38 92 13 62 13 42 13 26 26 20 50 20S87 26 87 42C87 62 62 92 50 92Z", RED)
    for x, y in ((28, 46), (43, 50), (58, 50), (73, 46), (35, 63), (50, 66), (65, 63), (44, 79), (56, 79)):
        berry.fill(ellipse(x, y, 1.7, 2.7), "#ffe9a0")
    crown = polygon([(50, 7), (56, 17), (73, 15), (64, 25), (68, 34), (55, 29), (50, 38), (45, 29), (32, 34), (36, 25),
                     (27, 15), (44, 17)], 2)
    return berry.body(crown, LEAF, shadow=False, gloss=False, outline=1.6, lip=2)


def orange():
    fruit = Picture().body(circle(50, 53, 37), ORANGE)
    dots(fruit, ((66, 66), (73, 58), (62, 75), (72, 71), (30, 68)), ORANGE.dark, 1.4, 0.6)
    return leaf(fruit.fill(star(50, 21, 5, 5, 2.5), LEAF.line), 51, 20, -4)


def banana():
    fruit = stalk(Picture(), "M71 18l1-8")
    fruit.body("M66 17C72 14 78 16 81 22 97 52 80 88 44 89 30 89 16 84 9 75 6 70 8 65 14 64 44 62 60 46 66 17Z", YELLOW)
    return fruit.stroke("M20 73C50 80 78 60 75 27", YELLOW.dark, 2.2, opacity=0.7).fill(circle(11, 70, 3), WOOD.line)


def pear():
    fruit = stalk(Picture(), "M50 18q0-6 5-10")
    fruit.body("M50 15C61 15 65 24 66 33 68 45 83 50 83 67 83 82 69 91 50 91S17 82 17 67C17 50 32 45 34 33 35 24 39 15 50 15Z", GREEN)
    return dots(fruit, ((66, 72), (72, 64), (60, 79)), GREEN.dark, 1.5, 0.6)


def blueberry():
    fruit = Picture().body(ellipse(50, 57, 42, 32), BLUE)
    crown = polygon([(33, 30), (28, 13), (42, 20), (50, 9), (58, 20), (72, 13), (67, 30), (50, 37)], 3)
    return fruit.body(crown, BLUE, shadow=False, gloss=False, outline=1.8, lip=3).fill(ellipse(50, 27, 10, 4.5), BLUE.line)


def grapes():
    bunch = stalk(Picture(), "M50 22q-1-8 5-13")
    places = ((50, 78), (37, 57), (63, 57), (24, 35), (76, 35), (50, 36))
    for x, y in places:
        bunch.shadow(circle(x, y, 14.5))
    for x, y in places:
        bunch.body(circle(x, y, 14.5), PURPLE, shadow=False, outline=1.8, lip=3)
    return bunch


def eye(picture, x, y, radius=6.5):
    picture.fill(circle(x, y, radius), "#fff").fill(circle(x, y + 0.6, radius * 0.62), INK)
    return picture.fill(circle(x - radius * 0.2, y - radius * 0.2, radius * 0.22), "#fff")


def face(picture, y, spread, smile=8):
    for side in (-1, 1):
        eye(picture, 50 + side * spread, y)
    return picture.stroke(f"M{50 - smile} {y + 13}q{smile} 7 {2 * smile} 0", INK, 2.6) if smile else picture


def on_both_sides(picture, paint):
    paint(picture)
    with picture.flipped():
        paint(picture)
    return picture


def crab():
    def limbs(picture):
        legs = "M24 66 9 70M28 75 17 86M26 52 19 38"
        picture.stroke(legs, RED.line, 9).stroke(legs, RED.base, 5)
        picture.body("M20 42C4 38 4 16 16 11L21 25 30 13C39 22 35 41 20 42Z", RED, gloss=False, lip=3)

    return face(on_both_sides(Picture(), limbs).body(ellipse(50, 62, 33, 25), RED), 56, 12)


def fox():
    head = polygon([(13, 6), (40, 25), (60, 25), (87, 6), (84, 42), (95, 58), (50, 94), (5, 58), (16, 42)], 6)
    animal = Picture().body(head, ORANGE)
    with animal.inside(head):
        on_both_sides(animal, lambda side: side.fill("M0 56Q38 52 50 86V100H0Z", "#fff3dc"))
    on_both_sides(animal, lambda side: side.fill(polygon([(19, 16), (33, 28), (21, 37)], 3), ORANGE.line, opacity=0.6))
    return face(animal, 52, 16, smile=0).fill(ellipse(50, 82, 6, 4.5), INK)


def chick():
    tuft = "M50 22V9M48 21 39 12M52 21l9-9"
    bird = Picture().stroke(tuft, YELLOW.line, 8.5).stroke(tuft, YELLOW.base, 4.5).body(circle(50, 55, 35), YELLOW)
    beak = polygon([(50, 55), (60, 62), (50, 71), (40, 62)], 3)
    return face(bird, 48, 14, smile=0).body(beak, ORANGE, shadow=False, gloss=False, outline=1.4, lip=2)


def frog():
    head = "M15 44C6 26 17 14 29 14 38 14 44 20 45 28H55C56 20 62 14 71 14 83 14 94 26 85 44 100 68 80 86 50 86S0 68 15 44Z"
    animal = on_both_sides(Picture().body(head, GREEN), lambda side: eye(side, 29, 31, 9.5))
    dots(animal, ((22, 62), (78, 62)), "#ff9fb0", 5, 0.7)
    return animal.stroke("M30 60q20 17 40 0", INK, 2.8)


def whale():
    spout = "M38 27q0-13-10-14M38 27q0-13 10-14"
    body = "M7 60C7 40 22 30 40 30 60 30 66 50 74 50 78 50 79 45 78 41 71 39 68 32 69 25 75 25 80 28 82 32 85 28 89 26 95 27 95 34 93 39 89 42 91 70 72 87 44 87 20 87 7 77 7 60Z"
    animal = Picture().stroke(spout, BLUE.line, 7.5).stroke(spout, BLUE.light, 4).body(body, BLUE)
    with animal.inside(body):
        animal.fill("M0 68Q36 70 60 90H0Z", mix(BLUE.light, PEARL.light, 0.4))
    return eye(animal, 28, 54).stroke("M48 64q5 9 13 5", BLUE.line, 2.6)


def octopus():
    body = ("M50 9C70 9 81 23 81 42 81 56 82 66 91 74 95 84 80 88 73 78 74 94 54 96 50 80 46 96 26 94 27 78 20 88 5 84 9 74"
            " 18 66 19 56 19 42 19 23 30 9 50 9Z")
    return face(Picture().body(body, PURPLE), 44, 13, smile=6)


THEMES = {
    "orchard": (strawberry, orange, banana, pear, blueberry, grapes),
    "critters": (crab, fox, chick, frog, whale, octopus),
}


def pictures():
    for theme, pieces in THEMES.items():
        for color, draw in zip(COLORS, pieces):
            yield f"{theme}/{color}", draw().svg()
