# Imports with aliases, at module level and inside a function: every name must be bound to
# what the statement as written binds (a module, a submodule, or an attribute of a module).
import os as _os
import os.path as osp
import collections.abc
from os.path import join as pjoin
from xml.etree import ElementTree as ET
from xml.etree.ElementTree import ElementTree
from xml.etree.ElementTree import ElementTree as Tree

assert _os.sep in ('/', '\\')
assert osp is _os.path
assert pjoin('a', 'b') == 'a' + _os.sep + 'b'
assert collections.abc.Sized is not None
assert ET.__name__ == 'xml.etree.ElementTree'
# The class of that name, not the module of the same name.
assert isinstance(ElementTree, type)
assert Tree is ElementTree
assert ET.ElementTree is ElementTree


def local_imports():
    import json as _json
    from json.decoder import JSONDecoder as Decoder
    from xml.etree.ElementTree import ElementTree
    return _json, Decoder, ElementTree


json_module, decoder, tree = local_imports()
assert json_module.dumps([1]) == '[1]'
assert decoder.__name__ == 'JSONDecoder'
assert isinstance(tree, type)

# Several names in one from-import, a star import, a dotted module bound by its first name.
from os import path as p, sep
from collections import OrderedDict, defaultdict as dd
from os.path import *
import xml.etree.ElementTree as ET2
import xml.dom

assert p is _os.path and sep == _os.sep
assert OrderedDict.__name__ == 'OrderedDict' and dd.__name__ == 'defaultdict'
assert join is _os.path.join
assert ET2 is ET
assert xml.dom.__name__ == 'xml.dom'


class Imports:
    # Imports in a class body bind class attributes.
    import json as j
    from os import sep as s


assert Imports.j.dumps(2) == '2'
assert Imports.s == _os.sep
