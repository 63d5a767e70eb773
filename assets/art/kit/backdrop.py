"""The vignette and the drifting shapes behind every scene."""

SHAPES = (
    '<circle cx="64" cy="64" r="50"/>',
    '<path d="M64 18l50 88H14Z"/>',
    '<rect x="22" y="22" width="84" height="84" rx="12"/>',
    '<path d="M38 19h52l26 45-26 45H38L12 64Z"/>',
    '<path d="M64 112C30 86 14 68 14 48c0-30 38-38 50-8 12-30 50-22 50 8 0 20-16 38-50 64Z"/>',
)

VIGNETTE = """<radialGradient id="v" r=".72">
  <stop offset=".2" stop-color="#0a0632" stop-opacity="0"/>
  <stop offset=".62" stop-color="#0a0632" stop-opacity=".26"/>
  <stop offset="1" stop-color="#0a0632" stop-opacity=".72"/>
</radialGradient><rect width="128" height="128" fill="url(#v)"/>"""


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">{body}</svg>'


def pictures():
    yield "vignette", svg(VIGNETTE)
    for index, shape in enumerate(SHAPES):
        yield f"shape{index}", svg(f'<g fill="#fff" stroke="#fff" stroke-width="14" stroke-linejoin="round">{shape}</g>')
