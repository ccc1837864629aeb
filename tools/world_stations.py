"""The free-roam job stations: where they stand on the roads of the world and the jobs each offers.

A station stands across the road, so a truck driving along it drives into its volume. Jobs go to the
other stations; the reward grows with the distance by road, the cost is about a third of it, and the
longest hauls need a trailer.
"""

import math
from dataclasses import dataclass, field

CARGO = ["Wood", "Barrel1", "Barrel2", "Box1", "Box2"]  # a job's cargo set is its kind's index
CARGO_WORDS = {"Wood": "logs", "Barrel1": "oil barrels", "Barrel2": "water barrels", "Box1": "crates",
               "Box2": "parcels"}
TRAILER_DISTANCE = 1000.0  # m by road from which a haul needs a trailer

# Name and where it stands along the asphalt loop, as a share of the loop's length from its start.
MOUNTAIN_STATIONS = [
    ("Sawmill", 0.04),
    ("Gravel Pit", 0.11),
    ("Quarry", 0.19),
    ("River Farm", 0.33),
    ("Brewery", 0.52),
    ("Orchard", 0.6),
    ("Hill Depot", 0.68),
    ("Lumber Yard", 0.84),
]


# Name, place on a street of the town and the street's direction (degrees).
TOWN_STATIONS = [
    ("Town Market", (1000.0, 230.0), 0.0),
    ("Warehouse", (1150.0, 80.0), 90.0),
    ("Town Hall", (900.0, 330.0), 0.0),
]
TOWN_DETOUR = 1.4  # road length over straight distance, for the hauls to and from the town
ROADSIDE_STATIONS = [("Crossroads Inn", 600.0)]  # on the road to the town, by its x
# On the ring road through the farmland and past the lakes: name and the place it stands nearest to.
RING_STATIONS = [
    ("Dairy Farm", (40.0, -780.0)),
    ("Grain Silo", (300.0, -1058.0)),
    ("Fish Farm", (760.0, -990.0)),
    ("Forest Gate", (1000.0, -600.0)),
]
# Their jobs by destination; each first one leads on round the ring (on the way the truck came, so
# it need not turn in the road), back to the mountains.
RING_JOBS = {
    "Dairy Farm": ["Quarry", "Grain Silo", "Sawmill"],
    "Grain Silo": ["Dairy Farm", "Fish Farm", "Quarry", "Town Market"],
    "Fish Farm": ["Grain Silo", "Forest Gate", "Crossroads Inn"],
    "Forest Gate": ["Fish Farm", "Town Hall", "Dairy Farm"],
}
# Stations elsewhere that also send a job onto the ring road: the warehouse's first leads there.
INTO_THE_RING = {"Warehouse": ("Forest Gate", 0), "Sawmill": ("Dairy Farm", None),
                 "Gravel Pit": ("Grain Silo", None), "Town Market": ("Fish Farm", None)}


@dataclass
class Station:
    name: str
    position: tuple     # on the road surface
    yaw: float          # degrees, along the road
    along: float        # metres along the loop from its start; none off the loop
    jobs: list = field(default_factory=list)

    @property
    def ident(self):
        return "station_" + self.name.lower().replace(" ", "_")


def loop_lengths(points):
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    return lengths


def road_distance(a, b, loop_length):
    if a.along is None or b.along is None:
        return TOWN_DETOUR * math.dist(a.position[::2], b.position[::2])
    d = abs(a.along - b.along)
    return min(d, loop_length - d)


def stations_on_loop(layout):
    lengths = loop_lengths(layout.loop)
    total = lengths[-1]
    stations = []
    for name, share in MOUNTAIN_STATIONS:
        i = min(range(len(lengths)), key=lambda k: abs(lengths[k] - share * total))
        (x, z), (nx, nz) = layout.loop[i], layout.loop[min(i + 1, len(layout.loop) - 1)]
        yaw = math.degrees(math.atan2(nx - x, nz - z))
        stations.append(Station(name, (x, layout.loop_heights[i], z), yaw, lengths[i]))
    return stations, total


def stations_in_town(level):
    return [Station(name, (x, level, z), yaw, None) for name, (x, z), yaw in TOWN_STATIONS]


def stations_by_the_road(road):
    placed = []
    for name, x_wanted in ROADSIDE_STATIONS:
        i = min(range(len(road.points) - 1), key=lambda k: abs(road.points[k][0] - x_wanted))
        (x, z), (nx, nz) = road.points[i], road.points[i + 1]
        placed.append(Station(name, (x, road.heights[i], z), math.degrees(math.atan2(nx - x, nz - z)), None))
    return placed


def stations_on_ring(road):
    placed = []
    for name, wanted in RING_STATIONS:
        i = min(range(len(road.points) - 1), key=lambda k: math.dist(road.points[k], wanted))
        (x, z), (nx, nz) = road.points[i], road.points[i + 1]
        placed.append(Station(name, (x, road.heights[i], z), math.degrees(math.atan2(nx - x, nz - z)), None))
    return placed


def add_jobs(stations, loop_length, town, ring):
    """Two to four jobs per station, each to another station, of different cargo kinds; the station
    by the road to the town sends its first job there, and the town's go back to the mountains; the
    ring road's lead round the ring."""
    count = len(stations)
    by_name = {s.name: s for s in stations + town + ring}

    def into_the_ring(station, others):
        if station.name in INTO_THE_RING:
            name, place = INTO_THE_RING[station.name]
            others.insert(len(others) if place is None else place, by_name[name])
        return others

    for n, station in enumerate(stations):
        others = [stations[(n + k) % count] for k in (1, count - 1, 2, 3)][:2 + n % 3]
        if station.name == "River Farm":
            others.insert(0, town[0])
        add_station_jobs(station, into_the_ring(station, others), n, loop_length)
    for n, station in enumerate(town):
        others = [town[(n + 1) % len(town)], stations[2], stations[(n + 3) % count]]
        add_station_jobs(station, into_the_ring(station, others), count + n, loop_length)
    for n, station in enumerate(ring):
        add_station_jobs(station, [by_name[name] for name in RING_JOBS[station.name]], count + len(town) + n,
                         loop_length)


def add_station_jobs(station, destinations, number, loop_length):
    for k, destination in enumerate(destinations):
        kind = CARGO[(number + k) % len(CARGO)]
        distance = road_distance(station, destination, loop_length)
        reward = int(round(600 + distance * 2.4, -1))
        station.jobs.append({
            "title": "%s to %s" % (CARGO_WORDS[kind].capitalize(), destination.name),
            "cost": int(round(reward * 0.3, -1)),
            "reward": reward,
            "itemId": CARGO.index(kind),
            "destination": {"ref": destination.ident},
            "item": kind,
            "hintMessage": "Bring the %s to %s" % (CARGO_WORDS[kind], destination.name),
            "needsTrailer": distance >= TRAILER_DISTANCE,
        })


def stations(layout, town_level):
    placed, loop_length = stations_on_loop(layout)
    town = stations_in_town(town_level) + stations_by_the_road(layout.east_road)
    ring = stations_on_ring(layout.ring_road)
    add_jobs(placed, loop_length, town, ring)
    return placed + town + ring
