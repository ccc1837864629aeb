#!/usr/bin/env python3
"""Generates "Menu", the scene the game starts in: the garage hall (garage_hall.py) with its carousel
camera, and the menu's pages on one canvas: home, garage, missions, settings and loading, with the
title, the back button, the money and stars, and the question before quitting.

Usage: tools/make_menu_scene.py [ASSETS_FOLDER]
"""

import sys
from pathlib import Path

from garage_hall import hall
from make_map_pictures import map_window, world_map_component
from make_starting_scene import sound_effects, survivors
from scene_json import comp, obj, ref, write_scene
from ui_json import (DIM, ORANGE, PANEL, WHITE, BUTTON_ON, button, call, image, label, panel, rect, slider, stretch,
                     text_comp, toggle)

# The catalogue's vehicles, in its order (a test holds the two together).
VEHICLES = ["Ford F550", "Belarus 922", "Cargostar 1710", "Mack Superliner", "AM General M939", "Man TGX",
            "Mack DM600", "Man TGA Mixer", "Man TGM", "Iveco Stralis", "Scania R730", "Daf XF105", "Komatsu HA250",
            "Caterpiller 777"]
GAME_TYPES = [("racing", "RACING", ORANGE), ("offroad", "OFFROAD", [0.55, 0.8, 0.3, 1]),
              ("checkpoints", "CHECKPOINTS", [0.35, 0.7, 1.0, 1]), ("contract", "CONTRACT", [0.95, 0.8, 0.3, 1]),
              ("free", "FREE ROAM", WHITE)]
MENU = "menu"
PAGES = ["home", "garage", "missions", "settings", "loading"]


def page(name, ident, children, shade=0.0):
    return obj(name, ident=ident, active=name == "HomePage", components=[
        stretch(), image([0.03, 0.04, 0.06, shade], raycast=False)], children=children)


def menu_button(name, caption, y, calls, x=0, width=420):
    return button(name, caption, (x, y), (width, 84), calls, font=34)


def home_page():
    return page("HomePage", "home", [
        menu_button("GarageButton", "GARAGE", 70, [call(MENU, "openPage", "String", stringValue="GaragePage")]),
        menu_button("MissionsButton", "MISSIONS", -30, [call(MENU, "openPage", "String", stringValue="MissionsPage")]),
        menu_button("SettingsButton", "SETTINGS", -130, [call(MENU, "openPage", "String", stringValue="SettingsPage")]),
        menu_button("QuitButton", "QUIT", -230, [call(MENU, "goBack")]),
    ], shade=0.35)


def rating_row(name, caption, y):
    return obj(name, components=[rect((0, y), (420, 40))], children=[
        obj("Label", components=[rect((-210, 0), (150, 40), pivot=(0, 0.5)), text_comp(caption, 22, DIM, "MiddleLeft")]),
        obj("Back", components=[rect((-50, 0), (250, 18), pivot=(0, 0.5)), image([0.2, 0.22, 0.26, 1], PANEL)]),
        obj("PropertiesLoadBar", components=[rect((-50, 0), (250, 18), pivot=(0, 0.5)),
                                             image(ORANGE, None, imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=0.5)]),
    ])


def drive_buttons(y):
    return [
        button("StartGameButton", "FREE ROAM", (-110, y), (200, 70), [call(MENU, "startGame", "String", stringValue="")],
               font=26),
        button("TestDriveButton", "TEST DRIVE", (110, y), (200, 70), [call(MENU, "testDrive", "String", stringValue="")],
               font=26),
    ]


def free_roam_map():
    """Over the owned vehicle's panel, by its FREE ROAM button: the whole world with the truck where the
    last free-roam drive left it, so the player sees where the drive resumes."""
    return obj("FreeRoamMap", ident="freeRoamMap", components=[
        rect((0, 206), (460, 204)), image([1, 1, 1, 0.92], PANEL), world_map_component(in_game=False)], children=[
        label("Caption", "FREE ROAM RESUMES HERE", (0, 84), (440, 30), 20, DIM),
        obj("Frame", components=[rect((0, -14), (440, 166))], children=[map_window(166, whole=True, marker=28)]),
    ])


def garage_page():
    corner = (0, 0)
    return page("GaragePage", "garage", [
        obj("DragArea", components=[stretch(), image([0, 0, 0, 0], raycast=True),
                                    comp("CarView", sensetivity=0.35, centerPoint=ref("pivot"),
                                         mainCamera=ref("camera"))]),
        # High enough to leave room for the free-roam map under the next button.
        button("PreviousVehicleButton", "<", (70, 150), (90, 120), [call(MENU, "previousVehicle")], font=56,
               anchor=(0, 0.5)),
        button("NextVehicleButton", ">", (-70, 150), (90, 120), [call(MENU, "nextVehicle")], font=56, anchor=(1, 0.5)),
        obj("NameArea", ident="nameArea", components=[rect((260, 292), (460, 72), corner), image([1, 1, 1, 0.92], PANEL)],
            children=[obj("Text", components=[stretch(), text_comp("", 36)])]),
        label("ModelNote", "Stand-in model: this truck is still being built", (260, 244), (460, 30), 17, ORANGE,
              anchor=corner, ident="modelNote", active=False),
        obj("Properties", ident="properties", components=[rect((260, 128), (460, 196), corner), image([1, 1, 1, 0.92], PANEL)],
            children=[rating_row("EngineProperty", "ENGINE", 66), rating_row("SpeedProperty", "SPEED", 22),
                      rating_row("BreaksProperty", "BRAKES", -22), rating_row("ControlsProperty", "CONTROLS", -66)]),
        obj("VehicleState", ident="vehicleState", components=[
            rect((-250, 128), (460, 196), (1, 0)), image([1, 1, 1, 0.92], PANEL),
            comp("StateSwitcher", states=[ref("vehicleState/Owned"), ref("vehicleState/OnSale")])], children=[
            obj("Owned", children=[label("OwnedText", "OWNED", (0, 50), (400, 50), 34, [0.55, 0.85, 0.35, 1]),
                                   *drive_buttons(-40), free_roam_map()]),
            obj("OnSale", active=False, children=[
                label("Price", "0$", (-110, 50), (200, 50), 34, ORANGE),
                button("BuyButton", "BUY", (110, 50), (200, 64), [call(MENU, "buyVehicle")], font=28),
                button("TestDriveButton", "TEST DRIVE", (0, -40), (420, 70),
                       [call(MENU, "testDrive", "String", stringValue="")], font=26)]),
        ]),
        obj("GarageMessage", ident="garageMessage", active=False, components=[rect((0, 40), (760, 90)),
                                                                              image([1, 1, 1, 0.95], PANEL)],
            children=[obj("Text", components=[stretch(12), text_comp("", 24, ORANGE, wrap=True)])]),
    ])


def mission_tile():
    states = [obj("Locked", children=[label("Type", "Win the one before", (0, 0), (240, 40), 20, DIM)])]
    states += [obj(state, active=False, children=[label("Type", caption, (0, 0), (240, 40), 24, colour)])
               for state, caption, colour in GAME_TYPES]
    state_refs = [ref("tile/Type Row/" + s["name"]) for s in states]
    stars = [obj(f"Star {i}", active=False, components=[rect((-62 + 62 * i, -58), (54, 54)),
                                                        image(WHITE, {"texture": "ui/star.png"})]) for i in range(3)]
    star_refs = [ref(f"tile/Star {i}") for i in range(3)]
    return obj("Mission Template", ident="tile", active=False, components=[
        rect((0, 0), (260, 210)), image(WHITE, PANEL, raycast=True),
        comp("Button", onClick={"persistentCalls": [call("tile", "startMission")]}),
        comp("StateSwitcher", states=state_refs),
        comp("MissionObject", stateSwitcher=ref("tile"), stars=star_refs, name=ref("tile/Name")),
    ], children=[
        obj("Name", components=[rect((0, 58), (240, 70)), text_comp("", 26, WHITE, wrap=True)]),
        obj("Type Row", components=[rect((0, 8), (240, 40))], children=states),
        *[obj(f"Star Slot {i}", components=[rect((-62 + 62 * i, -58), (54, 54)),
                                             image([1, 1, 1, 0.15], {"texture": "ui/star.png"})]) for i in range(3)],
        *stars,
    ])


def missions_page():
    return page("MissionsPage", "missions", [
        label("Header", "MISSIONS", (0, -78), (900, 80), 60, anchor=(0.5, 1)),
        # The list scrolls inside a window that takes the page's height below the header.
        obj("MissionWindow", ident="missionWindow", components=[
            rect((0, -30), (1130, -190), (0.5, 0), (0.5, 1)), image([1, 1, 1, 0.01], raycast=True),
            comp("Mask", showMaskGraphic=False),
            comp("ScrollRect", content=ref("missionList"), viewport=ref("missionWindow"), horizontal=False)],
            children=[obj("MissionList", ident="missionList", components=[
                rect((0, 0), (-10, 460), (0, 1), (1, 1), pivot=(0.5, 1)),
                comp("MissionsDisplay", original=ref("tile"), columns=4, cellSize=[280, 230])])]),
        mission_tile(),
    ], shade=0.72)


def choice(name, caption, x, calls, width=190):
    """A button with its highlighted look ("On") over its plain one, switched by a selector."""
    b = button(name, caption, (x, 0), (width, 70), calls, font=26)
    b["children"].insert(0, obj("On", active=False, components=[stretch(), image(ORANGE, BUTTON_ON)]))
    b["children"].insert(1, obj("Off"))
    return b


def selector(name, caption, y, options, method, ident, x=-270):
    """Two choices: the switcher on the selector shows the plain look of one, the one on its options the
    highlighted look of the other."""
    names = [option for option, _ in options]
    return obj(name, ident=ident, components=[
        rect((x, y), (420, 120)), comp("StateSwitcher", states=[ref(f"{ident}/Options/{n}/Off") for n in names])], children=[
        label("Label", caption, (0, 36), (420, 40), 26),
        obj("Options", components=[rect((0, -22), (420, 70)),
                                   comp("StateSwitcher", states=[ref(f"{ident}/Options/{n}/On") for n in names])], children=[
            choice(option, text, -105 + 210 * i, [call("settings", method, "Int", intValue=i)])
            for i, (option, text) in enumerate(options)]),
    ])


def preset_buttons(name, caption, y, values, method, state_ident, x=270):
    # A stored choice without a label of its own leaves the state's text as it stands here.
    return obj(name, components=[rect((x, y), (500, 110))], children=[
        label("Label", caption, (-130, 30), (240, 40), 26, align="MiddleLeft"),
        label("State", "Custom", (130, 30), (240, 40), 26, ORANGE, align="MiddleRight", ident=state_ident),
        *[button(f"{name} {text}", text, (-165 + 165 * i, -24), (155, 58), [call("settings", method, "Int", intValue=v)],
                 font=22) for i, (text, v) in enumerate(values)],
    ])


def option_slider(name, caption, y, option, x, ident, width=560):
    return slider(name, caption, (x, y), ident, 0, 1, width=width, value_ident=ident + "Value", extra_components=[
        comp("OptionSlider", option=option, slider=ref(ident), valueLabel=ref(ident + "Value"))])


def graphics_tab():
    return obj("Graphics", components=[stretch()], children=[
        toggle("Overlay", "SCREEN OVERLAY", (-300, 150), "settings", "SetOverlay", "overlayToggle"),
        toggle("ShowFPS", "FRAME RATE", (-300, 85), "settings", "SetFPS", "fpsToggle"),
        toggle("SunShaft", "SUN SHAFTS", (-300, 20), "settings", "SetSunShaft", "sunShaftToggle"),
        toggle("AmplifyColor", "COLOUR GRADING", (-300, -45), "settings", "SetAmplifyColor", "colorToggle"),
        toggle("Fog", "FOG", (-300, -110), "settings", "SetFog", "fogToggle"),
        slider("ViewDistance", "VIEW DISTANCE", (265, 150), "viewDistance", 100, 1500,
               [call("settings", "SaveViewDistance")], value_ident="viewDistanceValue",
               extra_components=[comp("SliderValueText", slider=ref("viewDistance"), text=ref("viewDistanceValue"),
                                      suffix=" m", lowestText="SCENE")]),
        preset_buttons("Quality", "QUALITY", 55, [("FASTEST", 0), ("GOOD", 3), ("FANTASTIC", 5)], "SetQualityLevel",
                       "qualityState"),
        preset_buttons("Resolution", "RESOLUTION", -65, [("506", 506), ("720P", 720), ("1080P", 1080)],
                       "SetResolution", "resolutionState"),
        option_slider("RenderScale", "RENDER SCALE", -160, "RenderScale", 265, "renderScale"),
    ])


def sound_tab():
    return obj("Sound", active=False, components=[stretch()], children=[
        option_slider("MasterVolume", "MASTER", 130, "MasterVolume", 0, "masterVolume"),
        option_slider("MusicVolume", "MUSIC", 60, "MusicVolume", 0, "musicVolume"),
        option_slider("EffectsVolume", "EFFECTS", -10, "EffectsVolume", 0, "effectsVolume"),
        toggle("AmbientSound", "AMBIENT SOUND", (0, -90), "settings", "Set_AmbientSound", "ambientToggle", width=560),
    ])


def controls_tab():
    rows = [("KEY STEERING", "KeyboardSensitivity"), ("KEY DEAD ZONE", "KeyboardDeadZone"),
            ("STICK STEERING", "StickSensitivity"), ("STICK DEAD ZONE", "StickDeadZone"),
            ("TILT STEERING", "TiltSensitivity"), ("TILT DEAD ZONE", "TiltDeadZone")]
    return obj("Controls", active=False, components=[stretch()], children=[
        selector("ControlType", "CONTROLS", 120, [("Buttons", "BUTTONS"), ("Wheel", "WHEEL")], "changeControlType",
                 "controlType"),
        selector("SpeedUnits", "SPEED UNITS", -20, [("Kmh", "KM/H"), ("Mph", "MPH")], "changeSpeedUnit", "speedUnits"),
        option_slider("CameraDistance", "CAMERA", -140, "CameraDistance", -285, "cameraDistance", width=500),
        *[option_slider(option, caption, 160 - 62 * i, option, 265, option[0].lower() + option[1:])
          for i, (caption, option) in enumerate(rows)],
    ])


def keys_tab():
    """Each action with its key and its gamepad button, two columns of rows; a notice line for what a
    new binding took from another action, and the reset."""
    actions = [("GAS", "gas"), ("REVERSE", "reverse"), ("LEFT", "left"), ("RIGHT", "right"), ("BRAKE", "brake"),
               ("HORN", "horn"), ("LIGHTS", "lights"), ("CAMERA", "camera"), ("PAUSE", "pause")]

    def binding(name, x, action, control, ident):
        return button(name, "", (x, 0), (170, 54), [call(ident, "capture")], font=22, ident=ident,
                      caption_ident=ident + "Caption", extra_components=[
                          comp("KeyBindingButton", action=action, control=control, keyLabel=ref(ident + "Caption"),
                               notice=ref("keyNotice"))])

    rows = [label(f"Heading {side}", "KEY        PAD", (x + 95, 182), (360, 30), 20, DIM) for side, x in
            (("Left", -290), ("Right", 290))]
    for i, (caption, action) in enumerate(actions):
        x, y = (-290 if i < 5 else 290), 135 - 62 * (i % 5)
        rows.append(obj(f"Keys {caption}", components=[rect((x, y), (540, 58))], children=[
            label("Label", caption, (-185, 0), (170, 58), 24, align="MiddleLeft"),
            binding(f"Key {caption}", 5, action, "Key", f"key_{action}"),
            binding(f"Pad {caption}", 185, action, "GamepadButton", f"pad_{action}"),
        ]))
    rows.append(label("Notice", "", (-290, -180), (560, 40), 20, ORANGE, ident="keyNotice"))
    rows.append(button("ResetKeys", "RESET ALL", (380, -115), (360, 58), [call("key_gas", "resetAll")], font=24))
    return obj("Keys", active=False, components=[stretch()], children=rows)


def settings_page():
    tabs = ["Graphics", "Sound", "Controls", "Keys"]
    return page("SettingsPage", "settings", [
        label("Header", "SETTINGS", (0, -78), (900, 80), 60, anchor=(0.5, 1)),
        *[button(f"{tab}Tab", tab.upper(), (-375 + 250 * i, 215), (230, 60),
                 [call("tabs", "SwitchState", "Int", intValue=i)], font=26) for i, tab in enumerate(tabs)],
        obj("Tabs", ident="tabs", components=[rect((0, -50), (1160, 440)), image(WHITE, PANEL),
                                              comp("StateSwitcher", states=[ref("tabs/" + t) for t in tabs])],
            children=[graphics_tab(), sound_tab(), controls_tab(), keys_tab()]),
    ], shade=0.8)


def loading_page():
    icons = [obj(f"Icon {i}", ident="mainIcon" if i == 6 else None, components=[
        rect((-600 + 100 * i, 0), (70, 70)), image(ORANGE if i % 2 else WHITE, {"texture": "ui/wheel.png"})])
             for i in range(13)]
    return page("LoadingPage", "loading", [
        label("Title", "LOADING...", (0, 90), (800, 80), 56, ident="loadingTitle"),
        label("Description", "Warming up the engine", (0, 30), (800, 40), 26, DIM, ident="loadingDescription"),
        obj("Strip Window", ident="stripWindow", components=[rect((0, -70), (600, 90)), image([1, 1, 1, 0.08], PANEL),
                                                             comp("Mask", showMaskGraphic=True)],
            children=[obj("Strip", ident="strip", components=[rect((0, 0), (1200, 90))],
                          children=icons)]),
    ], shade=1.0) | {"components": [stretch(), image([0.03, 0.04, 0.06, 1], raycast=True),
                                    comp("LoadingPage", mainIcon=ref("mainIcon"), icons=ref("strip"),
                                         background=ref("stripWindow"), speed=160),
                                    comp("LoadingMenuScript", title=ref("loadingTitle"),
                                         description=ref("loadingDescription"))]}


def quit_dialog():
    return obj("QuitDialog", ident="quitDialog", active=False, components=[stretch(), image([0, 0, 0, 0.7], raycast=True)],
               children=[panel("Card", (0, 0), (620, 300), children=[
                   obj("Backing", components=[stretch(4), image([0.07, 0.08, 0.1, 1])]),
                   label("Question", "QUIT THE GAME?", (0, 70), (560, 70), 44),
                   button("QuitYesButton", "QUIT", (-140, -60), (240, 80), [call(MENU, "confirmQuit")], font=32),
                   button("QuitNoButton", "STAY", (140, -60), (240, 80), [call(MENU, "cancelQuit")], font=32),
               ])])


def wallet():
    return obj("Wallet", components=[rect((-190, -50), (340, 64), (1, 1)), image([1, 1, 1, 0.92], PANEL)], children=[
        obj("Money", ident="money", components=[rect((-70, 0), (180, 64)), text_comp("", 28, ORANGE, "MiddleRight")]),
        obj("Star", components=[rect((60, 0), (40, 40)), image(WHITE, {"texture": "ui/star.png"})]),
        obj("Experience", ident="experience", components=[rect((120, 0), (70, 64)), text_comp("", 28, WHITE, "MiddleLeft")]),
    ])


def menu_canvas():
    page_refs = [ref(p) for p in PAGES]
    return obj("MenuUI", ident=MENU, components=[
        comp("Canvas", sortingOrder=10, referenceResolution=[1280, 720], screenMatchMode="Expand"),
        comp("MenuUI", pages=page_refs,
             elements=[ref("nameArea"), ref("properties"), ref("vehicleState"), ref("modelNote"), ref("garageMessage"),
                       ref("quitDialog")],
             moneyTexts=[ref("money")], experienceTexts=[ref("experience")], title=ref("title"),
             backButton=ref("backButton")),
        comp("MenuBackKey"),
    ], children=[
        home_page(), garage_page(), missions_page(), settings_page() | {"components": [
            stretch(), image([0.03, 0.04, 0.06, 0.8]),
            comp("Settings", AmbientSound=ref("ambientToggle"), Overlay=ref("overlayToggle"), ShowFPS=ref("fpsToggle"),
                 sunShaft=ref("sunShaftToggle"), amplifyColor=ref("colorToggle"), fog=ref("fogToggle"),
                 resolutionState=ref("resolutionState"), qualityState=ref("qualityState"),
                 viewDistance=ref("viewDistance")),
            comp("MainSettingsChanger",
                 activeControlTypeSelector=ref("controlType/Options"),
                 inactiveControlTypeSelector=ref("controlType"),
                 activeSpeedUnitSelector=ref("speedUnits/Options"),
                 inactiveSpeedUnitSelector=ref("speedUnits"))]},
        label("Title", "HAULBOUND", (0, -110), (1000, 120), 96, ident="title", anchor=(0.5, 1)),
        button("BackButton", "BACK", (110, -50), (180, 64), [call(MENU, "goBack")], font=28, anchor=(0, 1),
               ident="backButton", active=False),
        wallet(),  # over every page but the loading page
        loading_page(),
        quit_dialog(),
    ])


def scene_objects(assets):
    vehicles, viewpoints, middles, hall_objects = hall(assets, VEHICLES)
    n = len(VEHICLES)
    return [
        obj("Garage Camera", ident="camera", tag="MainCamera", position=(0, 14, 70), rotation=(12, 180, 0),
            components=[comp("Camera", fieldOfView=50, nearClipPlane=0.3, farClipPlane=400),
                        comp("AudioListenerComponent"), comp("WideViewCamera", camera=ref("camera"))]),
        obj("World Look", components=[comp("RenderSettings", ambientLight=[0.5, 0.5, 0.55, 1], fog=False,
                                           skyZenith=[0.16, 0.17, 0.2, 1], skyHorizon=[0.3, 0.31, 0.34, 1],
                                           skyGround=[0.2, 0.2, 0.22, 1], sunSize=0)]),
        obj("Hall", components=[comp("StaticBatch")], children=hall_objects),
        obj("Vehicles", components=[comp("StaticBatch")], children=vehicles),
        obj("Viewpoints", children=viewpoints),
        obj("Intermediate Poses", children=middles),
        obj("Orbit Pivot", ident="pivot"),
        obj("Carousel", components=[comp("CarSelect", camera=ref("camera"),
                                         vehicles=[ref(f"vehicle{i}") for i in range(n)],
                                         vehiclePoints=[ref(f"view{i}") for i in range(n)],
                                         middlePoints=[ref(f"between{i}") for i in range(n)], stepLerpSpeed=5)]),
        menu_canvas(),
        *survivors(),
        sound_effects(),
        obj("Debug Log", components=[comp("Debuger", guiMode=False)]),
    ]


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    write_scene(assets / "scenes/Menu.json", scene_objects(assets))


if __name__ == "__main__":
    main()
