#!/usr/bin/env python3
"""Draws the program's icons with ImageMagick: each design is a list of drawing primitives on a
32-unit square, rendered at 128 pixels and scaled down, so every size comes from one design.
Run from anywhere: writes <name>-16X16.png, <name>-32X32.png (and the larger and .ico files the
about box and the windows ask for) into the folder artworks of the repository."""
import os
import subprocess

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "artworks")
FONT = "DejaVu-Sans-Bold"

BLUE, DBLUE, GREEN, RED, ORANGE, YELLOW, GREY, DGREY, PURPLE = (
    "#2f6fb5", "#1d4a80", "#2e9e48", "#d23b3b", "#f08c1a", "#f5c518", "#9aa3ad", "#4a525a", "#7b4bb0")

def page(x=5, y=2, w=22, h=28, fold=6):
    return [f"fill white stroke {DGREY} stroke-width 1.5",
            f"path 'M {x},{y} L {x+w-fold},{y} L {x+w},{y+fold} L {x+w},{y+h} L {x},{y+h} Z'",
            f"fill #dde3ea path 'M {x+w-fold},{y} L {x+w-fold},{y+fold} L {x+w},{y+fold} Z'"]

def chartline(pts, color=BLUE, width=2.5):
    return [f"fill none stroke {color} stroke-width {width} stroke-linejoin round stroke-linecap round",
            "polyline " + " ".join(f"{x},{y}" for x, y in pts)]

def calendar(letter):
    return [f"fill white stroke {DGREY} stroke-width 1.5 roundrectangle 3,5 29,29 3,3",
            f"fill {RED} stroke {DGREY} stroke-width 1.5 roundrectangle 3,5 29,12 3,3",
            f"fill {DGREY} stroke none rectangle 8,2 10,8 rectangle 22,2 24,8",
            f"fill {DBLUE} stroke none font {FONT} font-size 15 text {16 - 5.2 if letter != 'M' and letter != 'W' else 16 - 7},27 '{letter}'"]

def candle(x, top, bottom, wick_top, wick_bottom, color):
    return [f"stroke {DGREY} stroke-width 1.5 line {x},{wick_top} {x},{wick_bottom}",
            f"fill {color} stroke {DGREY} stroke-width 1.2 rectangle {x-3.5},{top} {x+3.5},{bottom}"]

def magnifier(sign):
    prims = [f"fill #e8f1fb stroke {DGREY} stroke-width 2.5 circle 13,13 13,4",
             f"stroke {DGREY} stroke-width 4.5 stroke-linecap round line 20,20 28,28",
             f"stroke {DBLUE} stroke-width 2.5 stroke-linecap butt line 8,13 18,13"]
    if sign == "+":
        prims.append(f"stroke {DBLUE} stroke-width 2.5 line 13,8 13,18")
    return prims

def gear(cx, cy, r, color):
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rr = r if i % 2 == 0 else r * 0.72
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return [f"fill {color} stroke {DGREY} stroke-width 1.2 polygon " + " ".join(pts),
            f"fill white stroke {DGREY} stroke-width 1.2 circle {cx},{cy} {cx + r * 0.3},{cy}"]

def bulb():
    return [f"fill {YELLOW} stroke {DGREY} stroke-width 1.5",
            "path 'M 16,2 C 8,2 5,8 5,12 C 5,17 10,19 11,23 L 21,23 C 22,19 27,17 27,12 C 27,8 24,2 16,2 Z'",
            f"fill {GREY} stroke {DGREY} stroke-width 1.2 rectangle 11,23 21,28",
            f"stroke {DGREY} stroke-width 1 line 11,25.5 21,25.5",
            f"fill {DGREY} stroke none rectangle 13,28 19,30",
            "fill none stroke white stroke-width 1.5 path 'M 10,10 C 10,7 12,6 14,5.5'"]

def floppy(x=3, y=3, s=26, color=BLUE):
    k = s / 26.0
    def p(a, b): return f"{x + a * k:.2f},{y + b * k:.2f}"
    return [f"fill {color} stroke {DGREY} stroke-width 1.5 path 'M {p(0,0)} L {p(21,0)} L {p(26,5)} L {p(26,26)} L {p(0,26)} Z'",
            f"fill white stroke none rectangle {p(5,0.8)} {p(19,9)}",
            f"fill {color} stroke none rectangle {p(14,2)} {p(17,8)}",
            f"fill #e8eef5 stroke none rectangle {p(4,14)} {p(22,25)}",
            f"stroke {GREY} stroke-width 1 line {p(7,18)} {p(19,18)} line {p(7,21)} {p(19,21)}"]

def arrow_up(x, y, color):
    return [f"fill {color} stroke {DGREY} stroke-width 1 polygon {x},{y} {x+6},{y+7} {x+2.5},{y+7} {x+2.5},{y+13} {x-2.5},{y+13} {x-2.5},{y+7} {x-6},{y+7}"]

def arrow_down(x, y, color):
    return [f"fill {color} stroke {DGREY} stroke-width 1 polygon {x},{y} {x+6},{y-7} {x+2.5},{y-7} {x+2.5},{y-13} {x-2.5},{y-13} {x-2.5},{y-7} {x-6},{y-7}"]

def axes():
    return [f"stroke {DGREY} stroke-width 1.5 fill none polyline 3,3 3,29 29,29"]

WAVE = [(4, 20), (8, 12), (12, 9), (16, 14), (20, 22), (24, 20), (28, 11)]

ICONS = {
    "new_chart": page() + chartline([(8, 24), (12, 18), (16, 20), (22, 11)]) +
        [f"fill {GREEN} stroke white stroke-width 1 circle 24,24 24,17",
         "stroke white stroke-width 2.5 line 24,20 24,28 line 20,24 28,24"],
    "open": [f"fill #e0b040 stroke {DGREY} stroke-width 1.5 path 'M 2,7 L 11,7 L 14,10 L 28,10 L 28,27 L 2,27 Z'",
             f"fill {YELLOW} stroke {DGREY} stroke-width 1.5 path 'M 2,27 L 7,14 L 31,14 L 26,27 Z'"],
    "save": floppy(),
    "database": [f"fill {BLUE} stroke {DGREY} stroke-width 1.5 path 'M 5,7 L 5,25 C 5,31 27,31 27,25 L 27,7 Z'",
                 f"fill #7fb0e6 stroke {DGREY} stroke-width 1.5 ellipse 16,7 11,4 0,360",
                 "fill none stroke #bcd6f2 stroke-width 1.3 path 'M 5,13 C 5,18 27,18 27,13' path 'M 5,19 C 5,24 27,24 27,19'"],
    "preference": [f"stroke {DGREY} stroke-width 2 line 4,8 28,8 line 4,16 28,16 line 4,24 28,24",
                   f"fill {BLUE} stroke {DGREY} stroke-width 1.2 roundrectangle 8,4 13,12 1.5,1.5",
                   f"fill {ORANGE} stroke {DGREY} stroke-width 1.2 roundrectangle 18,12 23,20 1.5,1.5",
                   f"fill {GREEN} stroke {DGREY} stroke-width 1.2 roundrectangle 11,20 16,28 1.5,1.5"],
    "help": [f"fill {BLUE} stroke {DBLUE} stroke-width 1.5 circle 16,16 16,2",
             f"fill white stroke none font {FONT} font-size 22 text 9.5,24 '?'"],
    "indic_help": [f"fill {PURPLE} stroke {DGREY} stroke-width 1.5 roundrectangle 4,3 26,29 2,2",
                   "fill white stroke none rectangle 23,5 26,27",
                   f"fill white stroke none font {FONT} font-size 17 text 8,22 '?'"] +
                  chartline([(6, 27), (10, 25), (14, 26), (20, 24)], YELLOW, 1.5),
    "stock_idea": axes() + chartline([(5, 25), (10, 20), (14, 22), (20, 14), (27, 8)], GREEN) +
        [f"fill {YELLOW} stroke {DGREY} stroke-width 1 circle 23,22 23,17",
         f"fill {DGREY} stroke none rectangle 21.5,27 24.5,29.5"],
    "system_tester": axes() + chartline([(5, 24), (10, 18), (15, 21), (21, 12), (27, 6)]) +
        [f"fill {GREEN} stroke {DGREY} stroke-width 1 polygon 18,18 30,24 18,30"],
    "manage_systems": gear(12, 12, 10, GREY) + gear(23, 23, 8, ORANGE),
    "price_bar": [f"stroke {DBLUE} stroke-width 2.2 line 9,5 9,25 line 5,19 9,19 line 9,9 13,9",
                  f"stroke {RED} stroke-width 2.2 line 22,8 22,28 line 18,11 22,11 line 22,23 26,23"],
    "price_candle": candle(10, 8, 22, 3, 27, GREEN) + candle(22, 12, 25, 6, 30, RED),
    "price_line": axes() + chartline([(5, 24), (10, 14), (15, 19), (21, 8), (28, 13)]),
    "volume_bars": [f"fill {BLUE} stroke {DBLUE} stroke-width 1 rectangle 3,18 8,29 rectangle 10,10 15,29 "
                    "rectangle 17,21 22,29 rectangle 24,6 29,29"],
    "log_scale": axes() + [f"fill none stroke {BLUE} stroke-width 2.5 path 'M 5,27 C 9,12 16,7 29,5'",
                           f"fill {DGREY} stroke none font {FONT} font-size 9 text 12,25 'log'"],
    "daily": calendar("D"),
    "weekly": calendar("W"),
    "monthly": calendar("M"),
    "quarterly": calendar("Q"),
    "yearly": calendar("Y"),
    "zoom_in_width": magnifier("+"),
    "zoom_out_width": magnifier("-"),
    "chart_frame": [f"fill white stroke {DGREY} stroke-width 1.5 rectangle 2,4 30,28",
                    f"fill {BLUE} stroke {DGREY} stroke-width 1.5 rectangle 2,4 30,9"] +
        candle(10, 14, 22, 11, 25, GREEN) + candle(20, 15, 21, 12, 26, RED),
    "copy_chart": page(2, 2, 18, 22, 5) + page(11, 8, 18, 22, 5) +
        chartline([(14, 25), (18, 19), (21, 21), (26, 14)], BLUE, 2),
    "export_chart": page(3, 2, 20, 28, 5) + chartline([(6, 24), (10, 18), (14, 20), (19, 12)], BLUE, 2) +
        [f"fill {GREEN} stroke {DGREY} stroke-width 1 polygon 31,21 24,14 24,18 16,18 16,24 24,24 24,28"],
    "indicator": axes() + chartline(WAVE, PURPLE, 2.5) + chartline([(4, 24), (12, 18), (20, 16), (28, 13)], ORANGE, 1.8),
    "template": [f"fill #e7dcf3 stroke {DGREY} stroke-width 1.3 rectangle 8,2 29,21",
                 f"fill #f0e9f8 stroke {DGREY} stroke-width 1.3 rectangle 5,6 26,25",
                 f"fill white stroke {DGREY} stroke-width 1.3 rectangle 2,10 23,29"] +
        chartline([(4, 24), (8, 18), (12, 21), (16, 15), (21, 17)], PURPLE, 2),
    "save_template": [f"fill #f0e9f8 stroke {DGREY} stroke-width 1.3 rectangle 6,2 29,22",
                      f"fill white stroke {DGREY} stroke-width 1.3 rectangle 2,6 25,26"] +
        chartline([(4, 20), (9, 13), (13, 16), (18, 10), (23, 12)], PURPLE, 2) + floppy(15, 15, 16),
    "signal_marker": axes() + chartline([(5, 14), (11, 20), (17, 12), (23, 17), (28, 9)], GREY, 1.8) +
        arrow_up(11, 17, GREEN) + arrow_down(23, 15, RED),
    "bulb": bulb(),
    "corvanta_logo_main": [f"fill {DBLUE} stroke none roundrectangle 1,1 31,31 7,7",
                           "fill none stroke white stroke-width 4.5 stroke-linecap round path 'M 23,9 C 19,5 9,5 8,16 C 9,27 19,27 23,23'",
                           f"fill {ORANGE} stroke none circle 24,16 24,13"],
    "tavelor": [f"fill #f6f9fc stroke {DBLUE} stroke-width 1.5 roundrectangle 1.5,1.5 30.5,30.5 6,6"] +
        candle(9, 15, 24, 11, 28, RED) + candle(16, 10, 19, 6, 23, GREEN) + candle(23, 6, 14, 3, 18, GREEN) +
        chartline([(4, 25), (12, 18), (20, 12), (28, 6)], ORANGE, 2),
}

# Sizes beyond 16 and 32, and icon files, for the windows and the about box that ask for them.
EXTRA_SIZES = {"tavelor": [48, 64, 128], "corvanta_logo_main": [64, 128], "chart_frame": [48]}
ICO = {"tavelor": [16, 32, 48], "chart_frame": [16, 32, 48], "corvanta_logo_main": [16, 32]}

def render(name, prims, size, path):
    mvg = "viewbox 0 0 128 128 affine 4,0,0,4,0,0 " + " ".join(prims)
    subprocess.run(["convert", "-size", "128x128", "xc:none", "-draw", mvg,
                    "-filter", "Lanczos", "-resize", f"{size}x{size}", "-strip",
                    "-define", "png:color-type=6", path], check=True)

def main():
    for name, prims in ICONS.items():
        sizes = [16, 32] + EXTRA_SIZES.get(name, [])
        for s in sizes:
            render(name, prims, s, os.path.join(OUT, f"{name}-{s}X{s}.png"))
        if name in ICO:
            parts = [os.path.join(OUT, f"{name}-{s}X{s}.png") for s in ICO[name]]
            subprocess.run(["convert"] + parts + [os.path.join(OUT, f"{name}.ico")], check=True)

if __name__ == "__main__":
    main()
