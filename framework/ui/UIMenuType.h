/*
 * Two menu kinds with explicit values, usable as a canvas's TMenu.
 */
#pragma once

enum class UIMenuType { Menu = 0, Game = 1 };
