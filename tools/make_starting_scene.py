#!/usr/bin/env python3
"""Generates "StartingScene", the driving scene every level, free roam and test drive is played in (and
"night city", the same by night):
the level controller, the music, the services bridge and the event sounds, the camera with the guide
arrow, the sun and sky, the level courses ("Missions") and the free-roam job stations ("JobPositions").

Usage: tools/make_starting_scene.py [ASSETS_FOLDER]
"""

import sys
from pathlib import Path

from free_roam_scene import item_icons, job_panels, job_positions, mini_map, section_loaders, write_item_icons
from screen_overlay import overlay, write_vignette
from scene_json import comp, mesh, obj, ref, write_scene
from world_layout import Layout
from world_stations import stations

ARROW = (1.0, 0.8, 0.1, 1.0)
ARROW_GLOW = (0.75, 0.5, 0.0)


def sound_effects():
    # With a source of its own: the horn on the controller and the music keep theirs.
    effects = comp("SoundEffects", checkPointSound="sounds/checkpoint.wav", deathSound="sounds/death.wav",
                   winSound="sounds/win.wav", pauseSound="sounds/pause.wav", buttonClick="sounds/button_click.wav",
                   buttonClick2="sounds/button_click2.wav", buttonClick3="sounds/button_click3.wav",
                   buttonClickFail="sounds/button_click_fail.wav", carChangeSound="sounds/car_change.wav")
    return obj("Sound Effects", components=[comp("AudioSource"), effects])


def survivors():
    # What lives through scene loads sits on objects of its own, so that the copies the next load
    # brings remove only themselves, never the controller's scripts.
    return [
        obj("Music", components=[comp("MusicScript"),
                                 comp("AudioSource", clip="sounds/music.wav", loop=True, playOnAwake=True)]),
        obj("Native Services", components=[comp("NativeController")]),
    ]


def camera():
    # A flat arrow floating over the cab in the picture, low enough to stay under the hint line on
    # every screen shape, its plane leant toward the view (see WaypointerScript); the holder turns it
    # level toward the goal. The head is a cone pressed flat.
    arrow_holder = obj("Guide Arrow", position=(0, 1.35, 7.0), components=[
        comp("WaypointerScript", tiltTowardsView=30)], children=[
        obj("Arrow", children=[
            obj("Shaft", position=(0, 0, -0.3), components=[
                mesh("Box", (0.3, 0.12, 0.8), ARROW, shadows=False, emission=ARROW_GLOW)]),
            obj("Head", position=(0, 0, 0.4), rotation=(90, 0, 0), scale=(1, 1, 0.15), components=[
                mesh("Cone", (0.85, 0.6, 0.85), ARROW, shadows=False, emission=ARROW_GLOW)]),
        ]),
    ])
    return obj("Main Camera", ident="camera", tag="MainCamera", position=(0, 8, -12), components=[
        comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=900),
        comp("AudioListenerComponent"),
        comp("SmoothFollow", distance=10, height=4),
    ], children=[arrow_holder])


DAY = dict(ambientLight=[0.42, 0.45, 0.5, 1], fogColor=[0.68, 0.76, 0.84, 1], fogDensity=0.0032,
           skyZenith=[0.24, 0.45, 0.78, 1], skyHorizon=[0.7, 0.8, 0.9, 1], skyGround=[0.36, 0.38, 0.36, 1],
           sun=([1.0, 0.95, 0.86, 1], 1.1, (48, -35, 0)))
# By night a low moon, a dark blue sky and haze: the street lamps and the headlights light the way.
NIGHT = dict(ambientLight=[0.1, 0.11, 0.16, 1], fogColor=[0.05, 0.06, 0.1, 1], fogDensity=0.0045,
             skyZenith=[0.01, 0.015, 0.04, 1], skyHorizon=[0.06, 0.08, 0.14, 1], skyGround=[0.03, 0.03, 0.04, 1],
             sun=([0.55, 0.62, 0.85, 1], 0.16, (28, 150, 0)))


def world_look(look):
    colour, intensity, rotation = look["sun"]
    settings = {k: v for k, v in look.items() if k != "sun"}
    return obj("World Look", components=[
        comp("RenderSettings", fog=True, fogMode="ExponentialSquared", sunSize=2.5, **settings),
    ], children=[
        obj("Sun", rotation=rotation, components=[
            comp("Light", lightType="Directional", color=colour, intensity=intensity)]),
    ])


def save_warning():
    # A plate at the bottom between the steering and the pedals, shown by SaveWarning while progress
    # cannot be saved; a canvas of its own above the game's, so that it also shows over the win page.
    plate = obj("Message", ident="saveWarningMessage", active=False, components=[
        comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0.5], anchoredPosition=[0, 34],
             sizeDelta=[440, 44]),
        comp("Image", color=[1, 1, 1, 0.92], raycastTarget=False,
             sprite={"texture": "ui/panel.png", "border": [20, 20, 20, 20]}, imageType="Sliced"),
    ], children=[
        obj("Text", components=[
            comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                 sizeDelta=[0, 0]),
            comp("Text", text="Progress cannot be saved", fontSize=22, bold=True, alignment="MiddleCenter",
                 wrap=False, color=[1, 0.78, 0.3, 1], raycastTarget=False),
        ]),
    ])
    return obj("SaveWarning", components=[
        comp("Canvas", sortingOrder=20, referenceResolution=[1280, 720], matchWidthOrHeight=1),
        comp("SaveWarning", message=ref("saveWarningMessage")),
    ], children=[plate])


def scene_objects(layout, look, mini_map_picture):
    # The controller comes last: it starts the level (and pauses the music) when it is created and
    # looks up the rest.
    return [
        camera(),
        world_look(look),
        obj("Missions", instance="Missions"),
        job_positions(stations(layout, layout.east_road.heights[-1])),
        section_loaders(layout),
        obj("GameUI", ident="ui", instance="UI/GameUI"),
        job_panels(),
        mini_map(mini_map_picture),
        save_warning(),
        *survivors(),
        sound_effects(),
        overlay(),
        # The settings page's choices, applied when the scene starts.
        obj("Settings Loader", ident="settingsLoader", components=[
            comp("AudioSource", clip="sounds/ambient.wav", loop=True, playOnAwake=False),
            comp("SettingsLoader", AmbiantSound=ref("settingsLoader"), overlay=ref("screenOverlay"),
                 mainCamera=ref("camera")),
        ]),
        obj("Frame Rate", components=[comp("ShowFPS")]),
        obj("Debug Log", components=[comp("Debuger", guiMode=False)]),
        obj("GameController", ident="controller", tag="GameController", components=[
            comp("GameScript", followCamera=ref("camera"), hintText=ref("ui/MainUI/HintText"),
                 descriptionText=ref("ui/MainUI/DescriptionText"), checkpointPopup=ref("ui/MainUI/CheckpointPopup"),
                 timeTrackerPopup=ref("ui/MainUI/Gauges"), levelHintMessage=ref("ui/MainUI/LevelHint"),
                 UIPage=ref("ui/MainUI"), moneyText=ref("ui/MainUI/MoneyText"), contractPage=ref("contractPage"),
                 enterJobPositionPage=ref("enterJobPage"), infoText=ref("jobInfoText"), itemIcons=item_icons()),
            comp("Horn", hornSound="sounds/horn.wav", airBrakeSound="sounds/air_brake.wav"),
            comp("InputManager", steeringWheel=ref("ui/MainUI/SteeringWheelControl/SteeringWheel")),
            comp("AdditiveSceneManager"),
            comp("RoadRescue"),
            comp("BestTimeStore"),
            comp("PerformanceUtilScript"),
        ]),
    ]


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    write_item_icons(assets)
    write_vignette(assets)
    layout = Layout()
    write_scene(assets / "scenes/StartingScene.json", scene_objects(layout, DAY, "ui/maps/minimap.png"))
    # The same driving scene by night, for the night levels: their trucks start with the headlights on.
    write_scene(assets / "scenes/night city.json", scene_objects(layout, NIGHT, "ui/maps/minimap_night.png"))


if __name__ == "__main__":
    main()
