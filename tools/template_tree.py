"""The object trees the template tools write: objects and components numbered from 1 in creation
order, one Tree per template file."""


class Tree:
    def __init__(self):
        self.next_id = 1

    def take(self):
        n = self.next_id
        self.next_id += 1
        return n

    def component(self, type_name, **fields):
        return {"type": type_name, "id": self.take(), "fields": fields}

    def obj(self, name, components=(), children=(), position=None, rotation=None, scale=None, layer=None,
            active=None):
        node = {"id": self.take(), "name": name}
        if layer is not None:
            node["layer"] = layer
        if active is not None:
            node["active"] = active
        if position is not None:
            node["position"] = list(position)
        if rotation is not None:
            node["rotation"] = list(rotation)
        if scale is not None:
            node["scale"] = list(scale)
        node["components"] = list(components)
        node["children"] = list(children)
        return node

    def ui(self, name, components=(), children=(), pos=(0, 0), size=(200, 80), anchor=(0.5, 0.5), stretch=False,
           active=None):
        """A UI object: anchored at one point with a size, or stretched over its parent."""
        node = self.obj(name, components, children, active=active)
        if stretch:
            node["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
        else:
            node["rect"] = {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                            "anchoredPosition": list(pos), "sizeDelta": list(size)}
        return node

    def instance(self, template, name, position, overrides):
        """A template instance; overrides maps a component type to the fields it sets."""
        node = {"template": "templates/" + template, "name": name, "position": list(position)}
        node["components"] = [{"type": t, "id": self.take(), "fields": f} for t, f in overrides.items()]
        return node


UI_LAYER = 5  # the layer that the tools' press and release test counts as interface


def on_ui_layer(node):
    """Puts an object and everything under it on the interface layer: a press there never aims a
    tool, and a tool released there is cancelled."""
    node["layer"] = UI_LAYER
    for child in node.get("children", ()):
        on_ui_layer(child)
    return node


def ref(component_or_object):
    return {"ref": component_or_object["id"]}


def sprite(name):
    return f"data/sprites/{name}.json"


def best_fit(size, smallest):
    """The fields of a text the game writes into while it runs: it shrinks from size towards
    smallest when it would not fit its box."""
    return dict(resizeTextForBestFit=True, resizeTextMinSize=smallest, resizeTextMaxSize=size)
