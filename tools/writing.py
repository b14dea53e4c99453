"""How a glyph is written: every pixel of its ink gets the moment (0 … 1) the pen reaches it, so a
frame of the writing is the ink whose moment has come.

With strokes, the pen follows a smooth curve through each stroke's checkpoints in order, and an ink
pixel is reached when the pen passes nearest to it; a dot (a stroke of one checkpoint) grows from
its middle. Without strokes, the writing is derived from the ink: the body flows from its
rightmost point along the ink, as Arabic is written, then the small marks (the dots) appear one by
one from right to left.
"""

import heapq
from collections import deque
from dataclasses import dataclass

import numpy as np

SAMPLE = 1.5  # pixels between the points of a smoothed stroke
DOT_SHARE = 0.12  # a dot's share of the pen's travel over the body: long enough to be seen
MARK_AREA = 0.2  # an ink piece smaller than this share of the largest is a mark, written after
INK = 128  # the alpha from which a pixel is solid ink; fainter ones are its smoothed edge
SPECK, SPECK_SHARE = 6, 0.01  # pixels, and share of the largest piece, below which ink is a speck
EDGE = 3.0  # pixels of pen travel over which the ink at the pen's front fades in


@dataclass
class Writing:
    moments: np.ndarray  # per pixel, when the pen reaches it (0 … 1); inf where there is no ink
    pen: list  # [(moment, (x, y))] along the strokes, empty when the writing is derived
    soft: float  # the moment over which the ink at the front fades in

    def reveal(self, alpha, moment):
        """The glyph's alpha (uint8 array) as far as it is written at `moment`."""
        shown = np.clip((moment - self.moments) / self.soft + 1.0, 0.0, 1.0)
        return (alpha * shown).astype(np.uint8)

    def pen_at(self, moment):
        """Where the pen is at `moment`, or None between strokes, before and after."""
        for (t0, a), (t1, b) in zip(self.pen, self.pen[1:]):
            if t0 <= moment <= t1 and a is not None and b is not None:
                k = (moment - t0) / (t1 - t0) if t1 > t0 else 0.0
                return (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)
        return None


def smooth(points):
    """Points every SAMPLE pixels along a centripetal Catmull-Rom curve through `points`, which
    passes through each of them without the loops and overshoot of the uniform kind."""
    p = np.asarray(points, dtype=float)
    if len(p) < 2:
        return p
    ends = np.vstack([2 * p[0] - p[1], p, 2 * p[-1] - p[-2]])
    out = [p[:1]]
    for i in range(1, len(ends) - 2):
        p0, p1, p2, p3 = ends[i - 1:i + 3]
        t0 = 0.0
        t1 = t0 + max(np.linalg.norm(p1 - p0), 1e-6) ** 0.5
        t2 = t1 + max(np.linalg.norm(p2 - p1), 1e-6) ** 0.5
        t3 = t2 + max(np.linalg.norm(p3 - p2), 1e-6) ** 0.5
        n = max(2, int(np.ceil(np.linalg.norm(p2 - p1) / SAMPLE)) + 1)
        t = np.linspace(t1, t2, n)[1:, None]
        a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1
        a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2
        a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3
        b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2
        b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3
        out.append((t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2)
    return np.vstack(out)


def _arc(curve):
    """The length of the curve up to each of its points."""
    return np.concatenate([[0.0], np.cumsum(np.linalg.norm(np.diff(curve, axis=0), axis=1))])


def _pieces(alpha):
    """Labels (1 …, 0 elsewhere) of the 8-connected pieces of solid ink, and their sizes; specks
    of a few pixels are left to the edge around the ink."""
    ink = alpha >= INK
    h, w = ink.shape
    labels = np.zeros(ink.shape, dtype=np.int32)
    sizes = [0]
    for start in zip(*np.nonzero(ink)):
        if labels[start]:
            continue
        n = len(sizes)
        labels[start] = n
        queue, size = deque([start]), 0
        while queue:
            y, x = queue.popleft()
            size += 1
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    v, u = y + dy, x + dx
                    if 0 <= v < h and 0 <= u < w and ink[v, u] and not labels[v, u]:
                        labels[v, u] = n
                        queue.append((v, u))
        sizes.append(size)
    speck = max(SPECK, SPECK_SHARE * max(sizes))
    kept = {n: size for n, size in enumerate(sizes) if n and size >= speck}
    labels[~np.isin(labels, list(kept))] = 0
    return labels, kept


def _nearest(pixels, curve):
    """For each pixel (N, 2 as x, y), its distance to the curve and the index of the nearest
    point."""
    best_d = np.full(len(pixels), np.inf)
    best_i = np.zeros(len(pixels), dtype=int)
    for lo in range(0, len(pixels), 4096):
        d = np.linalg.norm(pixels[lo:lo + 4096, None, :] - curve[None, :, :], axis=2)
        best_i[lo:lo + 4096] = d.argmin(axis=1)
        best_d[lo:lo + 4096] = d.min(axis=1)
    return best_d, best_i


def along_strokes(alpha, strokes, reach):
    """The writing of a glyph's ink (alpha, uint8 array) along `strokes`, in its pixels; a stroke
    takes the ink pieces it passes within `reach` of, and each pixel goes to the nearest stroke
    that takes its piece (to the nearest stroke of all when none does)."""
    labels, _ = _pieces(alpha)
    ys, xs = np.nonzero(labels)
    pixels = np.column_stack([xs, ys]).astype(float)
    piece = labels[ys, xs]
    curves = [smooth(s) for s in strokes]
    arcs = [_arc(c) for c in curves]
    dist, param = zip(*(_nearest(pixels, c) for c in curves))
    dist = np.array(dist)
    param = np.array([arc[i] for arc, i in zip(arcs, param)])
    takes = np.zeros((len(curves), labels.max() + 1), dtype=bool)
    for s in range(len(curves)):
        takes[s, np.unique(piece[dist[s] <= reach])] = True
    taken = takes[:, piece]  # (stroke, pixel)
    taken[:, ~taken.any(axis=0)] = True
    owner = np.where(taken, dist, np.inf).argmin(axis=0)
    body = max(1.0, sum(arc[-1] for arc in arcs))
    lengths = [arc[-1] if len(arc) > 1 else DOT_SHARE * body for arc in arcs]
    for s, arc in enumerate(arcs):
        mine = owner == s
        if len(arc) == 1 and mine.any():  # a dot grows from its checkpoint to its edge
            param[s] = np.minimum(dist[s] / max(1.0, dist[s][mine].max()), 1.0) * lengths[s]
    offsets = np.concatenate([[0.0], np.cumsum(lengths)])
    total = offsets[-1]
    moments = np.full(alpha.shape, np.inf)
    moments[ys, xs] = (offsets[owner] + param[owner, np.arange(len(owner))]) / total
    pen = []
    for curve, arc, offset, length in zip(curves, arcs, offsets, lengths):
        if len(curve) > 1:
            pen += [((offset + a) / total, tuple(p)) for a, p in zip(arc, curve)]
        pen.append(((offset + length) / total, None))
    return Writing(_spread(moments, alpha), pen, EDGE / total)


def untaken_pieces(alpha, strokes, reach):
    """How many pieces of the ink no stroke passes within `reach` of (a dot without its stroke)."""
    labels, sizes = _pieces(alpha)
    ys, xs = np.nonzero(labels)
    pixels = np.column_stack([xs, ys]).astype(float)
    near = np.zeros(len(pixels), dtype=bool)
    for stroke in strokes:
        near |= _nearest(pixels, smooth(stroke))[0] <= reach
    return len(sizes) - len(np.unique(labels[ys, xs][near]))


def derived(alpha):
    """The writing of a glyph without strokes: the large pieces flow from their rightmost pixel
    along the ink, one after the other from right to left, then the marks from right to left, each
    growing from its middle."""
    labels, sizes = _pieces(alpha)
    largest = max(sizes.values())
    pieces = []
    for n in sizes:
        ys, xs = np.nonzero(labels == n)
        pieces.append((sizes[n] < MARK_AREA * largest, -xs.mean(), n, ys, xs))
    pieces.sort(key=lambda p: (p[0], p[1]))
    flows = {n: _flow(labels == n, ys, xs) for is_mark, _, n, ys, xs in pieces if not is_mark}
    body = max(1.0, sum(d.max() for d in flows.values()))
    moments, total = np.full(alpha.shape, np.inf), 0.0
    for is_mark, _, n, ys, xs in pieces:
        if is_mark:
            d = np.hypot(xs - xs.mean(), ys - ys.mean())
            length = DOT_SHARE * body
            moments[ys, xs] = total + np.minimum(d / max(1.0, d.max()), 1.0) * length
        else:
            length = max(1.0, flows[n].max())
            moments[ys, xs] = total + flows[n]
        total += length
    return Writing(_spread(moments / total, alpha), [], EDGE / total)


def _spread(moments, alpha):
    """The moments of the solid ink given to the faint edge pixels around it, each taking its
    earliest neighbour's."""
    edge = (alpha > 0) & ~np.isfinite(moments)
    while edge.any():
        padded = np.pad(moments, 1, constant_values=np.inf)
        h, w = moments.shape
        near = np.min([padded[1 + dy:1 + dy + h, 1 + dx:1 + dx + w]
                       for dy in (-1, 0, 1) for dx in (-1, 0, 1)], axis=0)
        reached = edge & np.isfinite(near)
        if not reached.any():
            break
        moments = np.where(reached, near, moments)
        edge &= ~reached
    return np.where(edge, 1.0, moments)  # a speck apart from all ink comes with the last stroke


def _flow(piece, ys, xs):
    """Distances along the ink of a piece from its rightmost pixel (the topmost of those)."""
    h, w = piece.shape
    right = xs.max()
    start = (ys[xs == right].min(), right)
    dist = np.full(piece.shape, np.inf)
    dist[start] = 0.0
    heap = [(0.0, start)]
    steps = [(dy, dx, (dy * dy + dx * dx) ** 0.5) for dy in (-1, 0, 1) for dx in (-1, 0, 1)
             if dy or dx]
    while heap:
        d, (y, x) = heapq.heappop(heap)
        if d > dist[y, x]:
            continue
        for dy, dx, step in steps:
            v, u = y + dy, x + dx
            if 0 <= v < h and 0 <= u < w and piece[v, u] and d + step < dist[v, u]:
                dist[v, u] = d + step
                heapq.heappush(heap, (d + step, (v, u)))
    return dist[ys, xs]
