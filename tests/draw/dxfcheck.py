"""Reads DXF files back with ezdxf and checks them.

Usage: dxfcheck.py MANIFEST
       dxfcheck.py --texts FILE
       dxfcheck.py --linetypes FILE
       dxfcheck.py --compare FILE PICTURE OUT
       dxfcheck.py --extents FILE
Each line of MANIFEST is a file path, a tab, and the entity types expected in model space, in drawing order,
separated by blanks. A file fails when ezdxf cannot read it, when its audit reports an error or a fix, or when the
entities read back differ from the expected ones. Exit status 0 when every file passes, 1 otherwise.
With --texts the one file is read and audited alike (its problems go to the error output), and every TEXT and MTEXT
of its model space is printed as a line of its insertion point's x and y and its text, tab-separated (UTF-8).
With --linetypes the file is read and audited alike; each entity whose line type the LTYPE table does not define is
a problem, and the count of entities per line type used is printed as lines "name<TAB>count".
With --extents the file is read and audited alike, and four lines are printed, each a name and numbers separated
by blanks: "header" with $EXTMIN's and $EXTMAX's x and y, "entities" with the same of the box ezdxf works out
around every entity of model space (texts by its rough measure), "limits" with $LIMMIN's and $LIMMAX's x and y,
and "view" with the active viewport's centre x and y and its height.
With --compare the file is drawn through ezdxf's drawing add-on (matplotlib) into OUT (PNG) and compared with
PICTURE, the same drawing as the program paints it: both are cut to their ink and laid on a grid of 2 mm cells of an
A4 page, and the share of cells inked in one and not the other is printed (a number from 0 to 1). Exit status 2
when matplotlib is missing.
"""
import sys

import ezdxf


def read(path):
    """The document and the problems of reading and auditing it; no document when it cannot be read."""
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # every kind of read failure counts against the file
        return None, [f"not readable: {error!r}"]
    problems = []
    auditor = doc.audit()
    for entry in auditor.errors:
        problems.append(f"audit error: {entry.message}")
    for entry in auditor.fixes:
        problems.append(f"audit fix: {entry.message}")
    return doc, problems


def check(path, expected):
    doc, problems = read(path)
    if doc is None:
        return problems
    found = [entity.dxftype() for entity in doc.modelspace()]
    if found != expected:
        problems.append(f"entities read back {found}, drawn {expected}")
    return problems


def texts(path):
    doc, problems = read(path)
    for problem in problems:
        print(f"{path}: {problem}", file=sys.stderr)
    if doc is None:
        return 1
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", closefd=False)
    for entity in doc.modelspace().query("TEXT MTEXT"):
        x, y = entity.dxf.insert.x, entity.dxf.insert.y
        out.write(f"{x:g}\t{y:g}\t{entity.plain_text() if entity.dxftype() == 'MTEXT' else entity.dxf.text}\n")
    out.flush()
    return 1 if problems else 0


def linetypes(path):
    doc, problems = read(path)
    if doc is None:
        for problem in problems:
            print(f"{path}: {problem}", file=sys.stderr)
        return 1
    defined = {entry.dxf.name.upper() for entry in doc.linetypes}
    used = {}
    for entity in doc.modelspace():
        name = entity.dxf.get("linetype", "BYLAYER")
        used[name] = used.get(name, 0) + 1
        if name.upper() not in defined:
            problems.append(f"{entity.dxftype()} {entity.dxf.handle}: line type {name} not defined")
    for problem in problems:
        print(f"{path}: {problem}", file=sys.stderr)
    for name, count in sorted(used.items()):
        print(f"{name}\t{count}")
    return 1 if problems else 0


def extents(path):
    doc, problems = read(path)
    for problem in problems:
        print(f"{path}: {problem}", file=sys.stderr)
    if doc is None:
        return 1
    from ezdxf import bbox

    header = doc.header
    box = bbox.extents(doc.modelspace(), fast=True)
    active = doc.viewports.get("*ACTIVE")
    view = active[0].dxf if active else None

    def numbers(*values):
        return " ".join(f"{value:.5f}" for value in values)

    print("header", numbers(*header["$EXTMIN"][:2], *header["$EXTMAX"][:2]))
    print("entities", numbers(box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y) if box.has_data else "")
    print("limits", numbers(*header["$LIMMIN"][:2], *header["$LIMMAX"][:2]))
    print("view", numbers(view.center.x, view.center.y, view.height) if view else "")
    return 1 if problems else 0


def ink_cells(image, columns, rows):
    """The image (grey levels, 0 black) cut to its ink and divided into cells: True where a cell holds ink."""
    import numpy

    ink = image < 0.9  # any visible ink: thin lines drawn grey by smoothing count
    ys, xs = numpy.nonzero(ink)
    if len(xs) == 0:
        return numpy.zeros((rows, columns), dtype=bool)
    ink = ink[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    height, width = ink.shape
    cells = numpy.zeros((rows, columns), dtype=bool)
    for row in range(rows):
        for column in range(columns):
            part = ink[row * height // rows:(row + 1) * height // rows,
                       column * width // columns:(column + 1) * width // columns]
            cells[row, column] = part.size > 0 and part.mean() > 0.02
    return cells


def compare(path, picture, out):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.image
        import matplotlib.pyplot as plt
        import numpy
        from ezdxf.addons.drawing import Frontend, RenderContext
        from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
        from ezdxf.addons.drawing.properties import LayoutProperties
    except ImportError as error:
        print(f"no drawing add-on: {error}", file=sys.stderr)
        return 2
    # The styles' font files are the IPA faces; the add-on's own list of fonts may not know them.
    from ezdxf.tools import fonts
    for ttf, family in (("ipam.ttf", "IPAMincho"), ("ipag.ttf", "IPAGothic")):
        fonts.font_face_cache.setdefault(fonts.cache_key(ttf), fonts.FontFace(ttf=ttf, family=family))
    doc, problems = read(path)
    if doc is None:
        print(f"{path}: {problems}", file=sys.stderr)
        return 1
    msp = doc.modelspace()
    figure = plt.figure(figsize=(8.27, 11.69), dpi=100)
    axes = figure.add_axes([0, 0, 1, 1])
    properties = LayoutProperties.from_layout(msp)
    properties.set_colors("#ffffff")
    Frontend(RenderContext(doc), MatplotlibBackend(axes)).draw_layout(msp, finalize=True,
                                                                     layout_properties=properties)
    figure.savefig(out, dpi=300, facecolor="#ffffff")
    plt.close(figure)

    def grey(name):
        image = matplotlib.image.imread(name)
        if image.dtype != numpy.float32 and image.dtype != numpy.float64:
            image = image / 255.0
        return image[:, :, :3].mean(axis=2) if image.ndim == 3 else image

    drawn, painted = grey(out), grey(picture)
    # The ink's box of each, in cells of about 2 mm on the page.
    columns, rows = 91, 130
    a, b = ink_cells(drawn, columns, rows), ink_cells(painted, columns, rows)
    print(f"{numpy.logical_xor(a, b).mean():.4f}")
    return 0


def main():
    if sys.argv[1] == "--texts":
        return texts(sys.argv[2])
    if sys.argv[1] == "--linetypes":
        return linetypes(sys.argv[2])
    if sys.argv[1] == "--extents":
        return extents(sys.argv[2])
    if sys.argv[1] == "--compare":
        return compare(sys.argv[2], sys.argv[3], sys.argv[4])
    failed = 0
    with open(sys.argv[1], encoding="utf-8") as manifest:
        for line in manifest:
            line = line.rstrip("\n")
            if not line:
                continue
            path, _, types = line.partition("\t")
            problems = check(path, types.split())
            for problem in problems:
                print(f"{path}: {problem}")
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
