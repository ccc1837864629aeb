"""Real-world figures of a truck, and the drivetrain numbers that follow from them."""

from dataclasses import dataclass

ASPHALT_TORQUE = 1.3  # the drivetrain's torque factor on asphalt
MPH = 0.44704  # m/s


@dataclass
class Drivetrain:
    """Tuning figures; the drivetrain's own numbers (motorPower, gearRatio, drag) follow from them."""
    mass: float          # kg, empty
    wheel_power: float   # kW the driven wheels get at full throttle in gear
    pull_away: float     # m/s² of drive at a standstill (the drivetrain uses no gear ratio there): what
                         # starts the truck on a hill (3 m/s² holds a 17° slope)
    top_speed: float     # km/h where the air and rolling drag eat all of the top gear's drive
    gears: int
    brake_power: float   # the front brakes: brakePower × 0.0001 N·m per front wheel at full pedal
    shift_delay: float   # s
    max_steer: float     # degrees
    min_steer: float
    centre_of_mass: tuple
    pitch: tuple         # engine note at revs 0 and 1
    engine: str = "diesel_six"  # the engine sound (tools/make_sounds.py)

    @property
    def max_speed(self):
        """mph the gearbox spreads its gears over (MaxSpeed): the top speed falls in the middle of the top
        gear, so that the truck settles there rather than hunting between the last two gears; and it stays
        below MaxSpeed, where the drivetrain would keep the last throttle whatever the pedal says."""
        return round(self.top_speed / 1.609344 * self.gears / (self.gears - 0.5), 1)


@dataclass
class Suspension:
    travel: float   # m
    spring: float   # N/m per wheel
    damper: float   # N·s/m per wheel: enough to catch the truck dropped from 2 m (as a level start
                    # places it) within the travel, so that it never lands on its hull
    wheel_mass: float  # kg
    grip: float = 1.0  # tyre grip on dry asphalt, force / load
    side_grip: float = 1.0


def gear_band_speed(d, gear):
    """The middle of a gear's speed band (m/s); the gearbox shifts at each band's edges."""
    return (gear + 0.5) / d.gears * d.max_speed * MPH


def motor_power(d, radius, driven, towed):
    """Torque per driven wheel (before gear and surface) that gives the pull-away drive on asphalt, towing
    `towed` kg."""
    return d.pull_away * (d.mass + towed) * radius / (driven * ASPHALT_TORQUE)


def gear_ratios(d, radius, driven, towed):
    """Per gear, the multiplier that makes the drive in the middle of its band the wheel power's force
    there, but never more than the pull-away drive: an engine that gives its full torque in the low gears
    and its full power in the high ones."""
    base = driven * motor_power(d, radius, driven, towed) * ASPHALT_TORQUE / radius  # N of drive at ratio 1
    return [round(min(1.0, d.wheel_power * 1000 / gear_band_speed(d, g) / base), 3) for g in range(d.gears)]


def drag(d, towed):
    """The drag (1/s) of the truck's and the trailer's bodies that balances the top gear's drive at the
    top speed."""
    top = d.top_speed / 3.6
    top_gear_force = d.wheel_power * 1000 / gear_band_speed(d, d.gears - 1)
    return round(top_gear_force / ((d.mass + towed) * top), 4)
