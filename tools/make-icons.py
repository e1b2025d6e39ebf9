#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Korvid's icon: an up and a down arrow over a meter, on a rounded blue square.

Writes src/ui/resources/icons/korvid.svg and korvid-16/24/32/48/64/128/256.png from one
description, with the standard library only. The window carries the sizes up to 48 pixels; the
larger ones are installed for software centres and large launchers. Shapes are laid out on a
48-unit grid whose straight edges fall on whole pixels at every size made; a pixel that an edge
crosses is sampled 8 x 8 times for smooth slanted edges, and one that no edge comes near is
wholly inside a shape or wholly outside it, which one test at its centre tells.
"""
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLES = 8

BACKGROUND = (0x1B, 0x4F, 0x82)
UP = (0x7B, 0xD8, 0x6B)
DOWN = (0xFF, 0xB0, 0x3B)
TRACK = (0x0F, 0x2E, 0x4D)
FILL = (0xE8, 0xF1, 0xFA)


def rounded_square(size, radius, steps=12):
    points = []
    corners = ((size - radius, radius, -90), (size - radius, size - radius, 0),
               (radius, size - radius, 90), (radius, radius, 180))
    for cx, cy, start in corners:
        for i in range(steps + 1):
            angle = math.radians(start + 90 * i / steps)
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def arrow(x_center, tip_y, base_y, end_y, head_half, shaft_half):
    """A vertical arrow: its tip at tip_y, its head's base at base_y, its shaft ending at end_y."""
    return [(x_center, tip_y), (x_center + head_half, base_y), (x_center + shaft_half, base_y),
            (x_center + shaft_half, end_y), (x_center - shaft_half, end_y), (x_center - shaft_half, base_y),
            (x_center - head_half, base_y)]


# (colour, polygon) in drawing order, on the 48-unit grid.
SHAPES = [
    (BACKGROUND, rounded_square(48, 9)),
    (UP, arrow(15, 6, 18, 30, 8, 3)),
    (DOWN, arrow(33, 30, 18, 6, 8, 3)),
    (TRACK, rect(6, 36, 42, 42)),
    (FILL, rect(6, 36, 30, 42)),
]


def inside(polygon, x, y):
    result = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        xi, yi = polygon[i]
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def distance_to_edges(polygon, x, y):
    """The distance from (x, y) to the nearest edge of the polygon."""
    nearest = math.inf
    for i in range(len(polygon)):
        (x0, y0), (x1, y1) = polygon[i - 1], polygon[i]
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = 0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
        nearest = min(nearest, math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)))
    return nearest


def coverage_of(polygon, px, py, scale):
    """The share of pixel (px, py) that the polygon covers."""
    # Half the pixel's diagonal on the grid, a little more for rounding: no edge within it, no
    # edge crosses the pixel.
    reach = math.sqrt(0.5) / scale * 1.01
    centre_x, centre_y = (px + 0.5) / scale, (py + 0.5) / scale
    if distance_to_edges(polygon, centre_x, centre_y) > reach:
        return 1.0 if inside(polygon, centre_x, centre_y) else 0.0
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) / scale
            y = (py + (sy + 0.5) / SAMPLES) / scale
            hits += inside(polygon, x, y)
    return hits / (SAMPLES * SAMPLES)


def render(size):
    scale = size / 48
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            colour = [0.0, 0.0, 0.0]
            alpha = 0.0
            for colour_of_shape, polygon in SHAPES:
                coverage = coverage_of(polygon, px, py, scale)
                if coverage == 0:
                    continue
                # Straight alpha "over" compositing.
                new_alpha = coverage + alpha * (1 - coverage)
                for c in range(3):
                    colour[c] = (colour_of_shape[c] * coverage + colour[c] * alpha * (1 - coverage)) / new_alpha
                alpha = new_alpha
            row.append(tuple(round(c) for c in colour) + (round(alpha * 255),))
        pixels.append(row)
    return pixels


def png(pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">']
    for colour, polygon in SHAPES:
        points = " ".join(f"{x:g},{y:g}" for x, y in ((round(x, 3), round(y, 3)) for x, y in polygon))
        lines.append(f'  <polygon fill="#{colour[0]:02x}{colour[1]:02x}{colour[2]:02x}" points="{points}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "ui", "resources", "icons")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "korvid.svg"), "w") as out:
        out.write(svg())
    for size in SIZES:
        with open(os.path.join(folder, f"korvid-{size}.png"), "wb") as out:
            out.write(png(render(size)))


if __name__ == "__main__":
    main()
