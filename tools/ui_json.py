"""UI objects of the game's scene files (rectangles, images, texts, buttons, toggles, sliders) built as
plain dictionaries, in the look of the game's panels."""

from scene_json import comp, obj

WHITE = [1, 1, 1, 1]
ORANGE = [0.96, 0.55, 0.08, 1]
DIM = [0.72, 0.76, 0.82, 1]
PANEL = {"texture": "ui/panel.png", "border": [20, 20, 20, 20]}
BUTTON = {"texture": "ui/button_rest.png", "border": [16, 16, 16, 16]}
BUTTON_ON = {"texture": "ui/button_pressed.png", "border": [16, 16, 16, 16]}


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch(inset=0):
    """Fills the parent, `inset` units in from each edge."""
    return rect((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1))


def image(color=WHITE, sprite=None, raycast=False, **extra):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
        fields.setdefault("imageType", "Sliced" if "border" in sprite else "Simple")
    fields.update(extra)
    return comp("Image", **fields)


def text_comp(value, size=30, color=WHITE, align="MiddleCenter", bold=True, wrap=False):
    return comp("Text", text=value, fontSize=size, bold=bold, alignment=align, wrap=wrap, color=color,
                raycastTarget=False)


def label(name, value, pos, size, font=30, color=WHITE, align="MiddleCenter", anchor=(0.5, 0.5), ident=None,
          wrap=False, bold=True, active=None):
    return obj(name, ident=ident, active=active, components=[
        rect(pos, size, anchor), text_comp(value, font, color, align, bold, wrap)])


def panel(name, pos, size, children=None, anchor=(0.5, 0.5), ident=None, alpha=1.0, active=None):
    return obj(name, ident=ident, active=active, components=[
        rect(pos, size, anchor), image([1, 1, 1, alpha], PANEL)], children=children)


def call(target, method, argument="None", **value):
    c = {"target": {"ref": target}, "method": method, "argument": argument}
    c.update(value)
    return c


def button(name, caption, pos, size, calls, font=30, anchor=(0.5, 0.5), ident=None, active=None, pivot=(0.5, 0.5),
           extra_components=None, caption_ident=None):
    return obj(name, ident=ident, active=active, components=[
        rect(pos, size, anchor, pivot=pivot), image(WHITE, BUTTON, raycast=True),
        comp("Button", onClick={"persistentCalls": calls}), *(extra_components or [])], children=[
        obj("Caption", ident=caption_ident, components=[stretch(), text_comp(caption, font)])])


def toggle(name, caption, pos, target, method, ident, width=520):
    """A row: the caption on the left, a check box on the right that stores itself when changed."""
    return obj(name, components=[rect(pos, (width, 60))], children=[
        obj("Caption", components=[rect((-width / 2, 0), (width - 90, 60), pivot=(0, 0.5)),
                                   text_comp(caption, 26, WHITE, "MiddleLeft")]),
        obj(name + "Toggle", ident=ident, components=[
            rect((width / 2 - 32, 0), (64, 56)), image(WHITE, BUTTON, raycast=True),
            comp("Toggle", isOn=False, checkmark={"ref": ident + "/Check"},
                 onValueChanged={"persistentCalls": [call(target, method)]})], children=[
            obj("Check", components=[stretch(8), image(ORANGE, BUTTON_ON)])]),
    ])


def slider(name, caption, pos, ident, min_value, max_value, calls=(), width=560, extra_components=None,
           value_ident=None):
    """A row: caption, a bar with a handle, and the value to its right."""
    caption_width, value_width = 220, 110
    bar_width = width - caption_width - value_width - 40
    return obj(name, components=[rect(pos, (width, 60)), *(extra_components or [])], children=[
        obj("Caption", components=[rect((-width / 2, 0), (caption_width, 60), pivot=(0, 0.5)),
                                   text_comp(caption, 22, WHITE, "MiddleLeft")]),
        obj("Bar", ident=ident, components=[
            rect((-width / 2 + caption_width + 20, 0), (bar_width, 24), pivot=(0, 0.5)), image(DIM, PANEL, raycast=True),
            comp("Slider", fillRect={"ref": ident + "/Fill"}, handleRect={"ref": ident + "/Handle"},
                 minValue=min_value, maxValue=max_value, value=min_value,
                 onValueChanged={"persistentCalls": list(calls)})], children=[
            obj("Fill", components=[rect((0, 0), (0, 0), (0, 0), (0, 1)), image(ORANGE, BUTTON_ON)]),
            obj("Handle", components=[rect((0, 0), (34, 44), (0, 0.5)), image(WHITE, BUTTON)]),
        ]),
        obj("Value", ident=value_ident, components=[rect((width / 2, 0), (value_width, 60), pivot=(1, 0.5)),
                                                    text_comp("", 24, WHITE, "MiddleRight")]),
    ])
