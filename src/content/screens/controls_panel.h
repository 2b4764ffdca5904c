#pragma once
// The settings screen's controls panel: a window over the screen with the six driving
// commands in rows and the keyboard and controller in two columns.
class ControlsMenu;
class ScreenBuilder;
class Selectable;

// Hidden until its ControlsMenu::Open; opener gets the focus back when it closes.
ControlsMenu& addControlsPanel(ScreenBuilder& ui, Selectable* opener);
