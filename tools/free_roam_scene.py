"""The free-roam parts of the driving scene: the job stations under "JobPositions", the job-station
panel, the contract page with its job list, and the cargo icons."""

import math

from png_writer import write_png
from scene_json import comp, mesh, obj, ref
from world_layout import ROAD_WIDTH
from world_stations import CARGO
from world_terrain import HALF

ACTIVE = (0.15, 0.85, 0.3, 1.0)
INACTIVE = (0.42, 0.42, 0.44, 1.0)
POST = (0.2, 0.22, 0.25, 1.0)
JOB_ROWS = 4
PANEL = {"texture": "ui/panel.png", "border": [20, 20, 20, 20]}
BUTTON = {"texture": "ui/button_rest.png", "border": [16, 16, 16, 16]}


# ---------------------------------------------------------------- stations

def beacon(colour, glow):
    """A diamond over the board that swells and shrinks while a truck is near."""
    return obj("Beacon", position=(0, 8.2, 0), rotation=(0, 0, 45), components=[
        mesh("Box", (1.3, 1.3, 0.4), colour, shadows=False, emission=glow),
        comp("PositionAnimationScript", scaleSize=[0.6, 0.6, 0.6], scaleSpeed=0.08)])


def gantry(name, colour, active):
    """Two posts beside the road and a board across it, in the colour of the marker state; the active
    one beckons."""
    half = ROAD_WIDTH / 2 + 1.2
    glow = tuple(c * 0.6 for c in colour[:3])
    return obj(name, active=active, children=[*([beacon(colour, glow)] if active else []),
        obj("Left Post", position=(-half, 3.2, 0), components=[mesh("Box", (0.5, 6.4, 0.5), POST)]),
        obj("Right Post", position=(half, 3.2, 0), components=[mesh("Box", (0.5, 6.4, 0.5), POST)]),
        obj("Board", position=(0, 6.0, 0), components=[
            mesh("Box", (2 * half + 0.6, 1.2, 0.3), colour, shadows=False, emission=glow)]),
        obj("Pad", position=(0, 0.07, 0), components=[
            mesh("Box", (ROAD_WIDTH, 0.04, 14.0), colour, shadows=False, emission=glow, blend="Alpha")]),
    ])


def station_object(station):
    x, y, z = station.position
    active_id, inactive_id, spawn_id = station.ident + "_on", station.ident + "_off", station.ident + "_spawn"
    return obj(station.name, ident=station.ident, tag="JobRadarMarker", position=(x, y, z),
               rotation=(0, station.yaw, 0), components=[
                   comp("BoxCollider", isTrigger=True, center=[0, 3.0, 0], size=[ROAD_WIDTH + 4.0, 6.0, 14.0]),
                   comp("JobPositionScript", jobs=station.jobs, spawnPoint=ref(spawn_id),
                        activeMarker=ref(active_id), inactiveMarker=ref(inactive_id)),
               ], children=[
                   gantry("Active Marker", ACTIVE, True) | {"id": active_id},
                   gantry("Inactive Marker", INACTIVE, False) | {"id": inactive_id},
                   obj("Spawn Point", ident=spawn_id, position=(0, 1.0, -12.0)),
               ])


def job_positions(stations):
    return obj("JobPositions", children=[station_object(s) for s in stations])


# ---------------------------------------------------------------- section streaming

def loader(name, point, next_point, height, load="", unload=""):
    (x, z), (nx, nz) = point, next_point
    yaw = math.degrees(math.atan2(nx - x, nz - z))
    return obj(name, position=(x, height, z), rotation=(0, yaw, 0), components=[
        comp("BoxCollider", isTrigger=True, center=[0, 3.0, 0], size=[ROAD_WIDTH + 8.0, 8.0, 3.0]),
        comp("AdditiveSceneLoader", SceneToLoad=load, SceneToUnload=unload)])


def section_loaders(layout):
    """Volumes across the roads that stream the sections. The town loads where the road to it leaves
    the loop (laps of the loop never load it); deep in the town the mountains go (a pair: driving east
    the second unloads, driving back the first loads them again in time); the loop's far west side lets
    the town go."""
    loop, road = layout.loop, layout.east_road
    n = len(loop) - 1

    def on_loop(i):
        i %= n
        return loop[i], loop[i + 1], layout.loop_heights[i]

    def on_road(x):
        i = min(range(len(road.points) - 1), key=lambda k: abs(road.points[k][0] - x))
        return road.points[i], road.points[i + 1], road.heights[i]

    west = min(range(n), key=lambda i: loop[i][0])
    return obj("Section Loaders", children=[
        loader("Town Ahead", *on_road(road.points[3][0]), load="Town"),
        loader("Mountains Again", *on_road(690.0), load="Mountains"),
        loader("Mountains Behind", *on_road(712.0), unload="Mountains"),
        loader("Town Behind", *on_loop(west), unload="Town"),
        *ring_road_loaders(layout.ring_road),
    ])


# Where the ring road crosses from one section into the next, and the metres along the road, before
# and after the border, of the pairs of volumes on either side: the nearer loads the section across
# the border, the farther lets it go (so each pair does its work in one direction and nothing in the
# other). Between the loop and the farmland the road is short; the station by the town's border
# stands close to it.
RING_BORDERS = [("Mountains", "Farmland", 85.0, 100.0), ("Farmland", "Lakes", 100.0, 100.0),
                ("Lakes", "Town", 30.0, 100.0)]
PAIR_GAP = 25.0


def ring_road_loaders(road):
    along = [0.0]
    for a, b in zip(road.points, road.points[1:]):
        along.append(along[-1] + math.dist(a, b))

    def at(metres):
        i = min(range(len(road.points) - 1), key=lambda k: abs(along[k] - metres))
        return road.points[i], road.points[i + 1], road.heights[i]

    crossings = [along[i + 1] for i, (a, b) in enumerate(zip(road.points, road.points[1:]))
                 if section_of(a) != section_of(b)]
    volumes = []
    for (before, after, before_metres, after_metres), border in zip(RING_BORDERS, crossings):
        volumes += [
            loader(after + " Again (Ring Road)", *at(border - before_metres), load=after),
            loader(after + " Behind (Ring Road)", *at(border - before_metres - PAIR_GAP), unload=after),
            loader(before + " Again (Ring Road)", *at(border + after_metres), load=before),
            loader(before + " Behind (Ring Road)", *at(border + after_metres + PAIR_GAP), unload=before),
        ]
    return volumes


def section_of(point):
    """The grid square of the section a point lies in."""
    return math.floor((point[0] + HALF) / (2 * HALF)), math.floor((point[1] + HALF) / (2 * HALF))


# ---------------------------------------------------------------- panels

def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                anchoredPosition=list(position), sizeDelta=list(size))


def stretched():
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                sizeDelta=[0, 0])


def label(name, anchor, position, size, text, font, colour=(1, 1, 1, 1), ident=None, align="MiddleCenter"):
    return obj(name, ident=ident, components=[
        rect(anchor, position, size),
        comp("Text", text=text, fontSize=font, bold=True, alignment=align, wrap=True, color=list(colour),
             raycastTarget=False)])


def button(name, anchor, position, size, caption, target, method):
    return obj(name, components=[
        rect(anchor, position, size),
        comp("Image", color=[1, 1, 1, 1], raycastTarget=True, sprite=BUTTON, imageType="Sliced"),
        comp("Button", onClick={"persistentCalls": [{"target": ref(target), "method": method, "argument": "None"}]}),
    ], children=[label("Caption", (0.5, 0.5), (0, 0), size, caption, 26)])


def station_panel():
    """Opens when the truck drives into a station; the truck keeps rolling, so it stays small."""
    return obj("EnterJobPositionPage", ident="enterJobPage", active=False, components=[
        rect((0.5, 1), (0, -150), (520, 200)),
        comp("Image", color=[1, 1, 1, 0.95], raycastTarget=True, sprite=PANEL, imageType="Sliced"),
    ], children=[
        label("InfoText", (0.5, 0.5), (0, 40), (480, 100), "", 30, ident="jobInfoText"),
        button("TakeJobButton", (0.5, 0.5), (0, -55), (300, 70), "JOBS", "controller", "openContractPageEvent"),
    ])


def job_row(n):
    ident = "jobRow%d" % n
    y = 150 - n * 105
    return obj("Job %d" % (n + 1), ident=ident, active=False, components=[
        rect((0.5, 0.5), (0, y), (860, 96)),
        comp("Image", color=[0.12, 0.16, 0.2, 0.9], raycastTarget=False),
        comp("JobMenuItem", titleText=ref(ident + "_title"), costRewardText=ref(ident + "_money"),
             itemIcon=ref(ident + "_icon"), trailerNote=ref(ident + "_trailer")),
    ], children=[
        obj("Icon", ident=ident + "_icon", components=[
            rect((0, 0.5), (54, 0), (76, 76)), comp("Image", color=[1, 1, 1, 1], raycastTarget=False)]),
        label("Title", (0, 0.5), (330, 14), (480, 44), "", 28, ident=ident + "_title", align="MiddleLeft"),
        label("CostReward", (0, 0.5), (330, -24), (480, 36), "", 24, (1, 0.85, 0.35, 1), ident + "_money",
              align="MiddleLeft"),
        label("TrailerNote", (0, 0.5), (560, -24), (200, 36), "TRAILER", 20, (1, 0.55, 0.3, 1),
              ident + "_trailer") | {"active": False},
        button("TakeButton", (1, 0.5), (-95, 0), (160, 70), "TAKE", ident, "startJobEvent"),
    ])


def contract_page():
    """The job list of the station the truck stands at; the truck waits while it is open."""
    return obj("ContractPage", ident="contractPage", active=False, components=[
        stretched(),
        comp("Image", color=[0, 0, 0, 0.62], raycastTarget=True),
    ], children=[
        label("Title", (0.5, 1), (0, -60), (900, 70), "CONTRACTS", 48),
        obj("Card", components=[
            rect((0.5, 0.5), (0, -20), (920, 500)),
            comp("Image", color=[1, 1, 1, 1], raycastTarget=False, sprite=PANEL, imageType="Sliced"),
        ], children=[
            obj("JobList", components=[stretched(),
                                       comp("TakeJobMenuScript", jobMenuItems=[ref("jobRow%d" % n)
                                                                               for n in range(JOB_ROWS)])],
                children=[job_row(n) for n in range(JOB_ROWS)]),
        ]),
        button("CloseButton", (0.5, 0), (0, 70), (260, 74), "BACK", "controller", "closeTakeAJobMenu"),
    ])


def job_panels():
    return obj("JobPanels", components=[
        comp("Canvas", sortingOrder=12, referenceResolution=[1280, 720], matchWidthOrHeight=1, screenMatchMode="Expand"),
    ], children=[station_panel(), contract_page()])


# ---------------------------------------------------------------- mini-map

MINI_WINDOW = (480, 300)        # map units the HUD shows of the picture (drawn by make_map_pictures.py)
MINI_SCROLL = (1145, 1127)      # how far it scrolls: the world's 2048 m at the map's metres per unit
MINI_PICTURE = (MINI_WINDOW[0] + MINI_SCROLL[0], MINI_WINDOW[1] + MINI_SCROLL[1])
MINI_CENTRE = (512.0, -512.0)   # the world point at the picture's middle
MINI_SCALE = 0.5                # of a map unit on the canvas
ROUTE_DOTS = 60                 # marks of the way to the destination, 30 m apart


def mini_map(picture):
    """The mini-map at the left between the camera buttons and the steering: the picture scrolls in a
    masked window, the truck's arrow and the job's destination on it."""
    centred = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5], anchoredPosition=[0, 0])
    # Under the in-game UI's canvas, so that its full-screen pages cover it.
    return obj("MiniMap", components=[
        comp("Canvas", sortingOrder=9, referenceResolution=[1280, 720], matchWidthOrHeight=1, screenMatchMode="Expand"),
    ], children=[
        obj("MiniMapWindow", ident="miniMapWindow", components=[
            comp("RectTransform", anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[56, -380],
                 sizeDelta=list(MINI_WINDOW)),
            comp("Image", color=[0.2, 0.24, 0.28, 0.9], raycastTarget=True),
            comp("Mask", showMaskGraphic=True),
            comp("ScrollRect", content=ref("miniMapPicture"), viewport=ref("miniMapWindow"), inertia=True),
            comp("Map", scroll=ref("miniMapWindow"), Arrow=ref("miniMapArrow"),
                 destinationMarker=ref("miniMapDestination"), routeDots=ref("miniMapRoute"),
                 pictureCentre=list(MINI_CENTRE), scrollRange=list(MINI_SCROLL)),
        ], scale=(MINI_SCALE, MINI_SCALE, 1), children=[
            obj("MiniMapPicture", ident="miniMapPicture", components=[
                comp("RectTransform", sizeDelta=list(MINI_PICTURE), **centred),
                comp("Image", color=[1, 1, 1, 1], raycastTarget=False, sprite={"texture": picture}),
            ], children=[
                obj("Route", ident="miniMapRoute", active=False,
                    components=[comp("RectTransform", sizeDelta=list(MINI_PICTURE), **centred)], children=[
                    obj("Dot", components=[comp("RectTransform", sizeDelta=[10, 10], **centred),
                                           comp("Image", color=[1, 0.85, 0.3, 0.95], raycastTarget=False)])
                    for _ in range(ROUTE_DOTS)]),
                obj("Destination", ident="miniMapDestination", active=False, components=[
                    comp("RectTransform", sizeDelta=[30, 30], **centred),
                    comp("Image", color=[1, 1, 1, 1], raycastTarget=False,
                         sprite={"texture": "ui/maps/destination.png"})]),
                obj("Arrow", ident="miniMapArrow", components=[
                    comp("RectTransform", sizeDelta=[34, 34], **centred),
                    comp("Image", color=[1, 0.6, 0.1, 1], raycastTarget=False, sprite={"texture": "ui/maps/arrow.png"})]),
            ]),
        ]),
    ])


# ---------------------------------------------------------------- cargo icons

def icon_path(kind):
    return "ui/cargo/%s.png" % kind.lower()


def item_icons():
    return [{"texture": icon_path(kind)} for kind in CARGO]


def _icon_pixel(kind, u, v):
    """A small pictogram per cargo kind on a transparent ground; u, v from -1 to 1."""
    if kind == "Wood":
        for cy in (-0.45, 0.0, 0.45):
            if abs(v - cy) < 0.2 and abs(u) < 0.8:
                end = abs(u) > 0.68
                return (200, 160, 100, 255) if end else (122, 80, 42, 255)
        return None
    if kind in ("Barrel1", "Barrel2"):
        body = (40, 110, 200, 255) if kind == "Barrel2" else (200, 60, 40, 255)
        if abs(u) < 0.55 and abs(v) < 0.85:
            return (60, 60, 60, 255) if abs(abs(v) - 0.45) < 0.07 else body
        return None
    if abs(u) < 0.78 and abs(v) < 0.72:
        edge = abs(u) > 0.66 or abs(v) > 0.6 or abs(u - v) < 0.08
        if kind == "Box1":
            return (110, 70, 30, 255) if edge else (190, 140, 80, 255)
        return (90, 90, 90, 255) if edge or abs(u) < 0.07 else (215, 200, 170, 255)
    return None


def write_item_icons(assets):
    folder = assets / "ui/cargo"
    folder.mkdir(parents=True, exist_ok=True)
    size = 64
    for kind in CARGO:
        rows = []
        for y in range(size):
            row = bytearray()
            for x in range(size):
                pixel = _icon_pixel(kind, (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
                row += bytes(pixel or (0, 0, 0, 0))
            rows.append(bytes(row))
        write_png(assets / icon_path(kind), size, size, rows, channels=4)
