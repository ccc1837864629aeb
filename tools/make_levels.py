#!/usr/bin/env python3
"""Generates the level catalogue ("Levels"), the checkpoint and finish templates, and the "Missions"
object of the driving scene with one course per catalogue level.

Usage: tools/make_levels.py [ASSETS_FOLDER]
"""

import json
import sys
from pathlib import Path

from scene_json import comp, material, mesh, obj, ref, write_resource
from world_courses import courses, loop_part
from world_layout import Layout

GATE = (1.0, 0.78, 0.12, 0.45)
POST = (0.95, 0.35, 0.1, 1.0)
CHEQUER = (0.95, 0.95, 0.95, 0.55)

# Play order, from easy to hard. Times in seconds; prices in game money.
LEVELS = [
    dict(name="Morning Run", vehicle="Ford F550", _gameType="Racing", price=1500, goodFinishTime=45, gameTimeLimit=90,
         description="Warm up on the valley road: reach the finish banner.",
         hintMessage2="Hold the gas pedal on the straights and ease off before bends"),
    dict(name="Riverside Trail", vehicle="Ford F550", _gameType="Offroad", price=2000, goodFinishTime=70,
         gameTimeLimit=150, description="Follow the dirt trail by the river through every gate.",
         hintMessage2="Mind the riverbank: water ends the run"),
    dict(name="Gate Hunt", vehicle="Ford F550", _gameType="Checkpoints", price=2500, goodFinishTime=65,
         gameTimeLimit=45, checkPointTimeToAdd=16, neededCheckpointsCount=5,
         description="Each gate you pass adds time. Pass five before the clock runs out.",
         hintMessage2="The arrow points at the next gate"),
    dict(name="Timber Haul", vehicle="Mack DM600", _gameType="Contract", itemIndex=0, price=4000,
         goodFinishTime=120, gameTimeLimit=240, minItemPercent=30,
         description="Bring the logs over the east bridge without losing them.",
         hintMessage2="Brake early: loose logs slide off in hard turns"),
    dict(name="Bridge Sprint", vehicle="Mack DM600", _gameType="Racing", price=4500, goodFinishTime=65,
         gameTimeLimit=120, description="Race over the west bridge and down into the valley.",
         hintMessage2="Keep the truck straight on the bridge"),
    dict(name="Hill Climb", vehicle="Mack DM600", _gameType="Offroad", price=6000, goodFinishTime=140,
         gameTimeLimit=260, description="Climb the hill trail and pass every gate.",
         hintMessage2="Steep slopes need a run-up"),
    dict(name="Northern Gates", vehicle="Mack DM600", _gameType="Checkpoints", price=7000, goodFinishTime=155,
         gameTimeLimit=60, checkPointTimeToAdd=30, neededCheckpointsCount=6,
         description="Six gates up the northern road, and little time between them.",
         hintMessage2="Cut the bends, not the gates"),
    dict(name="Long Haul", vehicle="Man TGX", _gameType="Contract", itemIndex=1, hasTrailer=True, price=9000,
         goodFinishTime=190, gameTimeLimit=330, minItemPercent=32,
         description="Tow the barrels round the east loop with most of them on board.",
         hintMessage2="The trailer swings wide: take the bends slowly"),
    dict(name="Furrow Track", vehicle="Belarus 922", _gameType="Offroad", price=3000, goodFinishTime=35,
         gameTimeLimit=100, description="Take the tractor back along the river trail, gate by gate.",
         hintMessage2="A tractor is slow but steady: keep a calm line"),
    dict(name="Barrels for the Farm", vehicle="Belarus 922", _gameType="Contract", itemIndex=2, price=3500,
         goodFinishTime=45, gameTimeLimit=70, minItemPercent=30,
         description="Carry the red barrels along the south road in the tractor's box.",
         hintMessage2="Barrels roll: go gently over the bumps"),
    dict(name="Corner Shop Run", vehicle="Cargostar 1710", _gameType="Contract", itemIndex=3, price=5000,
         goodFinishTime=50, gameTimeLimit=80, minItemPercent=30,
         description="Deliver the crates south over the west bridge.",
         hintMessage2="Hard braking throws the crates off the bed"),
    dict(name="Valley Gates", vehicle="Cargostar 1710", _gameType="Checkpoints", price=5500, goodFinishTime=30,
         gameTimeLimit=25, checkPointTimeToAdd=11, neededCheckpointsCount=7,
         description="Drive the east road south to the bridge: seven gates, each adds time.",
         hintMessage2="The next gate appears when you pass one"),
    dict(name="Downhill Rumble", vehicle="Mack Superliner", _gameType="Racing", price=6500, goodFinishTime=80,
         gameTimeLimit=120, description="Race the long-nose Superliner down the northern road.",
         hintMessage2="Let the weight carry you, brake before bends"),
    dict(name="Oil Drum Crossing", vehicle="Mack Superliner", _gameType="Contract", itemIndex=2, price=7500,
         goodFinishTime=70, gameTimeLimit=110, minItemPercent=32,
         description="Bring the red drums north over the west bridge.",
         hintMessage2="Slow down for the bridge ramps"),
    dict(name="Convoy Ridge", vehicle="AM General M939", _gameType="Offroad", price=8000, goodFinishTime=60,
         gameTimeLimit=170, description="Cross the hills from east to west in the army truck, gate by gate.",
         hintMessage2="Six driven wheels climb anything: keep the gas on"),
    dict(name="Supply Drop", vehicle="AM General M939", _gameType="Contract", itemIndex=4, price=8500,
         goodFinishTime=60, gameTimeLimit=90, minItemPercent=32,
         description="Take the big supply crates along the river trail.",
         hintMessage2="Big crates are heavy but slide: no sudden turns"),
    dict(name="Semi Sprint", vehicle="Man TGX", _gameType="Racing", hasTrailer=True, price=9500,
         goodFinishTime=70, gameTimeLimit=110, description="Race the tractor and its trailer along the south road.",
         hintMessage2="If the trailer breaks off, the race is over"),
    dict(name="Crates on Tow", vehicle="Man TGX", _gameType="Contract", itemIndex=3, hasTrailer=True, price=10500,
         goodFinishTime=120, gameTimeLimit=180, minItemPercent=30,
         description="Tow a trailer of crates over the hilltop and across the west bridge.",
         hintMessage2="Brake before downhill bends: the trailer pushes"),
    dict(name="Fresh Concrete", vehicle="Man TGA Mixer", _gameType="Racing", price=11000, goodFinishTime=65,
         gameTimeLimit=100, description="The concrete must not set: race the mixer over the east bridge and uphill.",
         hintMessage2="The drum's weight sits high: steer smoothly"),
    dict(name="Site Rounds", vehicle="Man TGA Mixer", _gameType="Checkpoints", price=11500, goodFinishTime=25,
         gameTimeLimit=20, checkPointTimeToAdd=10, neededCheckpointsCount=8,
         description="Visit every building site gate down the west road.",
         hintMessage2="Each gate adds time to the clock"),
    dict(name="Gravel Pit Trail", vehicle="Man TGM", _gameType="Offroad", price=12500, goodFinishTime=55,
         gameTimeLimit=150, description="Drive the tipper over the hills and pass all five gates.",
         hintMessage2="Short gaps between the gates: look ahead"),
    dict(name="Blue Barrel Bridge", vehicle="Man TGM", _gameType="Contract", itemIndex=1, price=13500,
         goodFinishTime=105, gameTimeLimit=160, minItemPercent=32,
         description="Carry blue barrels over the west bridge and back along the river trail.",
         hintMessage2="A tipper has low sides: barrels jump out at speed"),
    dict(name="Crane Delivery", vehicle="Iveco Stralis", _gameType="Contract", itemIndex=4, price=14500,
         goodFinishTime=100, gameTimeLimit=150, minItemPercent=32,
         description="Take big crates over the hill road to the west.",
         hintMessage2="The crane truck is long: take the bends wide"),
    dict(name="East Coast Dash", vehicle="Iveco Stralis", _gameType="Racing", price=15500, goodFinishTime=105,
         gameTimeLimit=160, description="A long race from the south road over the east bridge.",
         hintMessage2="Hold top gear on the straights"),
    dict(name="King of the Loop", vehicle="Scania R730", _gameType="Racing", price=18000, goodFinishTime=210,
         gameTimeLimit=310, description="Round the loop, both bridges and the hill, as fast as you dare.",
         hintMessage2="The big V8 pulls hard: slow down for the bridges"),
    dict(name="Heavy Timber", vehicle="Scania R730", _gameType="Contract", itemIndex=0, price=19000,
         goodFinishTime=145, gameTimeLimit=210, minItemPercent=33,
         description="Logs from the south road over the east bridge up to the hilltop.",
         hintMessage2="Logs roll off on steep climbs: never stop uphill"),
    dict(name="Curtain Call", vehicle="Daf XF105", _gameType="Contract", itemIndex=4, price=20000,
         goodFinishTime=125, gameTimeLimit=180, minItemPercent=33,
         description="Big crates the long way: over the west bridge and across the hilltop.",
         hintMessage2="The tall cab leans in the bends: ease off"),
    dict(name="Long Distance Gates", vehicle="Daf XF105", _gameType="Checkpoints", price=21000, goodFinishTime=45,
         gameTimeLimit=25, checkPointTimeToAdd=11, neededCheckpointsCount=11,
         description="Eleven gates from the east road up to the hilltop: the clock is tight.",
         hintMessage2="Do not brake for the gentle bends"),
    dict(name="Quarry Trail", vehicle="Komatsu HA250", _gameType="Offroad", price=23000, goodFinishTime=30,
         gameTimeLimit=80, description="The dump truck on the narrow river trail: three gates, little room.",
         hintMessage2="The dump truck is wide: keep to the middle"),
    dict(name="Dump Truck Derby", vehicle="Komatsu HA250", _gameType="Racing", price=24000, goodFinishTime=125,
         gameTimeLimit=180, description="Race the dump truck up the east road and over the hills.",
         hintMessage2="Slow but unstoppable: full throttle uphill"),
    dict(name="Town Express", vehicle="Scania R730", _gameType="Racing", price=25000, goodFinishTime=110,
         gameTimeLimit=160, description="Race from the east bridge along the new road into town.",
         hintMessage2="Slow down where the road meets the streets"),
    dict(name="Shop Deliveries", vehicle="Daf XF105", _gameType="Contract", itemIndex=3, price=25500,
         goodFinishTime=165, gameTimeLimit=240, minItemPercent=33,
         description="Crates for the town's shops: six gates on the way and in the streets.",
         hintMessage2="Crossings are tight: turn slowly with a load"),
    dict(name="Round the Blocks", vehicle="Iveco Stralis", _gameType="Checkpoints", place="Town", concreteScene="Town",
         price=26000, goodFinishTime=75,
         gameTimeLimit=30, checkPointTimeToAdd=18, neededCheckpointsCount=12,
         description="Twelve gates round the town's blocks, each adding time.",
         hintMessage2="Look where the next gate stands before a crossing"),
    dict(name="Giant's Load", vehicle="Caterpiller 777", _gameType="Contract", itemIndex=0, price=27000,
         goodFinishTime=155, gameTimeLimit=220, minItemPercent=33,
         description="The mining truck's huge body full of logs, from the south road to the hill.",
         hintMessage2="It stops late: brake long before the bridge"),
    dict(name="The Last Haul", vehicle="Caterpiller 777", _gameType="Checkpoints", price=30000, goodFinishTime=85,
         gameTimeLimit=30, checkPointTimeToAdd=18, neededCheckpointsCount=15,
         description="Fifteen gates round the loop in the biggest truck of all.",
         hintMessage2="Plan each bend early: the giant turns wide"),
    # Night levels: the same roads in the dark, the headlights on from the start.
    dict(name="Midnight Express", vehicle="Mack Superliner", _gameType="Racing", scene="night city", price=31000,
         goodFinishTime=135, gameTimeLimit=200,
         description="Race by night from the hills into the lit streets of the town.",
         hintMessage2="The headlights reach far: keep to the lit road"),
    dict(name="Lamplight Rounds", vehicle="Iveco Stralis", _gameType="Checkpoints", scene="night city",
         place="Town", concreteScene="Town", price=32000, goodFinishTime=55, gameTimeLimit=30,
         checkPointTimeToAdd=18, neededCheckpointsCount=7,
         description="Seven gates round the sleeping town, each adding time.",
         hintMessage2="The gates glow: follow the arrow from lamp to lamp"),
    dict(name="Night Shift Crates", vehicle="Cargostar 1710", _gameType="Contract", itemIndex=3, scene="night city",
         place="Town", concreteScene="Town", price=33000, goodFinishTime=150, gameTimeLimit=190, minItemPercent=30,
         description="The bakery's crates, through the dark streets before dawn.",
         hintMessage2="Crates slide off in a hard turn: slow down at every crossing"),
]


def level_record(fields):
    record = dict(place="Mountains", country="", hasTrailer=False, itemIndex=-1, neededStarsCount=0,
                  scene="StartingScene", concreteScene="Mountains", checkPointTimeToAdd=0,
                  neededCheckpointsCount=0, minItemPercent=30, description="", hintMessage2="")
    record.update(fields)
    return record


def checkpoint_template():
    return obj("Checkpoint", components=[
        comp("CheckpointScript"),
        mesh("Box", (11.0, 4.4, 0.3), GATE, shadows=False, blend="Alpha", emission=(0.6, 0.45, 0.05)),
        comp("BoxCollider", isTrigger=True, size=[11.0, 5.0, 3.0]),
    ], children=[
        obj("Left Post", position=(-5.8, -0.2, 0), components=[mesh("Box", (0.5, 5.4, 0.5), POST)]),
        obj("Right Post", position=(5.8, -0.2, 0), components=[mesh("Box", (0.5, 5.4, 0.5), POST)]),
    ])


def finish_template():
    return obj("Finish", tag="Finish", components=[
        comp("FinishPositionScript"),
        comp("BoxCollider", isTrigger=True, size=[12.0, 5.0, 3.0]),
    ], children=[
        obj("Banner", position=(0, 2.2, 0), components=[
            mesh("Box", (12.0, 1.2, 0.3), CHEQUER, shadows=False, blend="Alpha", emission=(0.3, 0.3, 0.3))]),
        obj("Left Post", position=(-6.2, -0.2, 0), components=[mesh("Box", (0.5, 5.4, 0.5), POST)]),
        obj("Right Post", position=(6.2, -0.2, 0), components=[mesh("Box", (0.5, 5.4, 0.5), POST)]),
    ])


def gate_position(course, index):
    x, y, z = course.route[index]
    return (x, y + 2.5, z), (0, course.heading(index), 0)


def container(level_id, course):
    start = course.route[0]
    children = [obj("StartPosition", tag="StartPosition", position=(start[0], start[1] + 0.3, start[2]),
                    rotation=(0, course.heading(1), 0))]
    for n, index in enumerate(course.checkpoints):
        position, rotation = gate_position(course, index)
        children.append(obj("Checkpoint %d" % (n + 1), instance="checkpoints/Checkpoint", position=position,
                            rotation=rotation))
    if course.spawn_points:
        ids = ["L%d_spawn%d" % (level_id, n) for n in range(len(course.spawn_points))]
        for n, index in enumerate(course.spawn_points):
            position, rotation = gate_position(course, index)
            near = [ref(ids[n + 1])] if n + 1 < len(ids) else []
            children.append(obj("Spawn Point %d" % (n + 1), ident=ids[n], position=position, rotation=rotation,
                                components=[
                                    comp("CheckpointBornPositionScript", checkpointPrefab="checkpoints/Checkpoint",
                                         nearPositions=near, isStarter=False),
                                    mesh("Sphere", (1, 1, 1), (1, 0.2, 0.8, 1), shadows=False)]))
        # The start spawns the first gate; the chain goes on from there.
        children.append(obj("Spawn Start", position=children[0]["transform"]["position"], components=[
            comp("CheckpointBornPositionScript", checkpointPrefab="checkpoints/Checkpoint",
                 nearPositions=[ref(ids[0])], isStarter=True)]))
    else:
        position, rotation = gate_position(course, len(course.route) - 1)
        children.append(obj("Finish", instance="checkpoints/Finish", position=position, rotation=rotation))
    children.append(obj("Route", components=[comp("AutopilotRoute", points=course.route, cruiseSpeed=course.cruise)]))
    return obj("Level %d" % level_id, active=False, components=[comp("MissionContainerScript")], children=children)


def free_roam_route(layout, laps=2):
    """Laps of the asphalt loop from the free-roam start, for the autopilot of a free run or test drive."""
    n = len(layout.loop) - 1  # the last point repeats the first
    route = loop_part(layout, 0, n - 1)
    return [[round(v, 2) for v in p] for p in route * laps]


def missions_object(layout):
    """"Missions" with one course per catalogue level and the free-roam start position, which carries the
    free-roam autopilot's route (a level's start removes it with the start position)."""
    free_start = layout.loop[0]
    children = [obj("StartPosition", tag="StartPosition",
                    position=(free_start[0], layout.loop_heights[0] + 0.3, free_start[1]), rotation=(0, 90, 0),
                    children=[obj("Route", components=[
                        comp("AutopilotRoute", points=free_roam_route(layout), cruiseSpeed=12.0)])])]
    children += [container(i, course) for i, course in enumerate(courses(layout))]
    return obj("Missions", components=[comp("MissionManager")], children=children)


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    (assets / "resources/checkpoints").mkdir(parents=True, exist_ok=True)
    write_resource(assets / "resources/Levels.json",
                   obj("Levels", components=[comp("LevelCatalogue", levels=[level_record(l) for l in LEVELS])]))
    write_resource(assets / "resources/checkpoints/Checkpoint.json", checkpoint_template())
    write_resource(assets / "resources/checkpoints/Finish.json", finish_template())
    with open(assets / "resources/Missions.json", "w") as f:
        json.dump({"object": missions_object(Layout())}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
