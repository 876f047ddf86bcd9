# A chained comparison that fails to a `continue` in a test with more after it, far enough into
# a function that its jumps need EXTENDED_ARG prefixes: the optimiser sends the last
# comparison's jump on to the loop's head, but the JUMP_FORWARD that drops the chain's copy
# cannot reach that head without a prefix, and still lands on the continue. The fillers put
# each loop past 256 bytes; each line of them stays under 256 bytes, so that the optimiser
# runs at all.


def not_chain_or(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    for p in points:
        if not (a < p < b) or p == prev:
            continue
        out.append((prev, p))
        prev = p
    return out, x134


def not_chain_of_three_or(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    for p in points:
        if not (a < p < b < 9) or p == prev:
            continue
        out.append((prev, p))
        prev = p
    return out, x134


def not_chain_or_and(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    for p in points:
        if not (a < p < b) or p == prev and p:
            continue
        out.append((prev, p))
        prev = p
    return out, x134


def not_chain_and_value_or(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    for p in points:
        if not (a < p < b and p) or p == prev:
            continue
        out.append((prev, p))
        prev = p
    return out, x134


def while_not_chain_or(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    i = 0
    while i < len(points):
        p = points[i]
        i += 1
        if not (a < p < b) or p == prev:
            continue
        out.append((prev, p))
        prev = p
    return out, x134


def elif_not_chain_or(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    for p in points:
        if p == 0:
            out.append(0)
        elif not (a < p < b) or p == prev:
            continue
        else:
            out.append((prev, p))
        prev = p
    return out, x134


def inner_loop_not_chain_or(points, a, b):
    x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44 = range(0, 45)
    x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, x86, x87, x88, x89 = range(45, 90)
    x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126, x127, x128, x129, x130, x131, x132, x133, x134 = range(90, 135)
    prev = None
    out = []
    for p in points:
        for q in (1, 2):
            if not (a < p < b) or p == prev:
                continue
            out.append((prev, p, q))
        prev = p
    return out, x134


assert not_chain_or([1, 2, 2, 3, 5, 0], 0, 4) == ([(None, 1), (1, 2), (2, 3)], 134), not_chain_or([1, 2, 2, 3, 5, 0], 0, 4)
assert not_chain_of_three_or([1, 2, 2, 3, 5, 0], 0, 4) == ([(None, 1), (1, 2), (2, 3)], 134), not_chain_of_three_or([1, 2, 2, 3, 5, 0], 0, 4)
assert not_chain_of_three_or([1, 9, 5], 0, 7) == ([(None, 1), (1, 5)], 134), not_chain_of_three_or([1, 9, 5], 0, 7)
assert not_chain_or_and([1, 2, 2, 3, 5, 0], 0, 4) == ([(None, 1), (1, 2), (2, 3)], 134), not_chain_or_and([1, 2, 2, 3, 5, 0], 0, 4)
assert not_chain_or_and([1, 1, 0, 0], -1, 4) == ([(None, 1), (1, 0), (0, 0)], 134), not_chain_or_and([1, 1, 0, 0], -1, 4)
assert not_chain_and_value_or([1, 2, 2, 3, 5, 0], -1, 4) == ([(None, 1), (1, 2), (2, 3)], 134), not_chain_and_value_or([1, 2, 2, 3, 5, 0], -1, 4)
assert while_not_chain_or([1, 2, 2, 3, 5, 0], 0, 4) == ([(None, 1), (1, 2), (2, 3)], 134), while_not_chain_or([1, 2, 2, 3, 5, 0], 0, 4)
assert elif_not_chain_or([1, 2, 2, 3, 5, 0], 0, 4) == ([(None, 1), (1, 2), (2, 3), 0], 134), elif_not_chain_or([1, 2, 2, 3, 5, 0], 0, 4)
assert inner_loop_not_chain_or([1, 2, 2, 5], 0, 4) == ([(None, 1, 1), (None, 1, 2), (1, 2, 1), (1, 2, 2)], 134), inner_loop_not_chain_or([1, 2, 2, 5], 0, 4)
