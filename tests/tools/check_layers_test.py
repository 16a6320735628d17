#!/usr/bin/env python3
"""The layer check on small planted trees: what it must reject and what it must let pass."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-layers"

BLOC = "#pragma once\nnamespace quarrow::inline features {\nclass Bloc final : public Sprite {\n};\n}\n"
PANEL = "#pragma once\nnamespace quarrow::inline ui {\nstruct Panel {\n    int width = 0;\n};\n}\n"
CLOCK = "#pragma once\nnamespace quarrow::inline lumo {\nclass Clock {\n};\n}\n"


def forward(layer, *names, nested=False):
    body = "".join(f"class {name};\n" for name in names)
    if nested:
        body = f"class Holder {{\n    {body}}};\n"
    return f"#pragma once\nnamespace quarrow::inline {layer} {{\n{body}}}\n"


class LayerCheckTest(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, check=False)
        return result.returncode, result.stdout

    def test_rejects_a_class_of_a_higher_layer_declared_at_namespace_scope(self):
        cases = {
            "a class of features in lumo": ({"lumo/Events.h": forward("lumo", "Bloc")}, "lumo/Events.h:3: Bloc"),
            "a struct of ui in domain": (
                {"domain/Store.h": "namespace quarrow::inline ui {\nstruct Panel;\n}\n"},
                "domain/Store.h:2: Panel",
            ),
            "a template declaration": (
                {"platform/Ref.h": "namespace quarrow {\ntemplate <class T> class Bloc;\n}\n"},
                "platform/Ref.h:2: Bloc",
            ),
            "a one-line namespace": (
                {"lumo/Events.h": "namespace quarrow::inline lumo { class Bloc; }\n"},
                "lumo/Events.h:1: Bloc",
            ),
            "a class-key in a parameter": (
                {"lumo/Events.h": "namespace quarrow::inline lumo {\nvoid show(const class Bloc& bloc);\n}\n"},
                "lumo/Events.h:2: Bloc",
            ),
            "a class-key in a member": (
                {"domain/Holder.h": "namespace quarrow {\nstruct Holder {\n    class Bloc* bloc = nullptr;\n};\n}\n"},
                "domain/Holder.h:3: Bloc",
            ),
            "two declarations on a line": (
                {"lumo/Events.h": "namespace quarrow {\nclass Clock; struct Panel;\n}\n"},
                "lumo/Events.h:2: Panel",
            ),
            "a declaration split over lines": (
                {"lumo/Events.h": "namespace quarrow {\nclass\n    Bloc\n    ;\n}\n"},
                "lumo/Events.h:3: Bloc",
            ),
            "a declaration with an attribute": (
                {"lumo/Events.h": "namespace quarrow {\nclass [[deprecated]] Bloc;\n}\n"},
                "lumo/Events.h:2: Bloc",
            ),
            "a declaration between numbers with digit separators": (
                {"lumo/Events.h": "namespace quarrow {\nconst int a = 1'000; class Bloc; const int b = 2'000;\n}\n"},
                "lumo/Events.h:2: Bloc",
            ),
            "a class-key in a member of a class with an attribute": (
                {"domain/Holder.h": "namespace quarrow {\nclass __attribute__((packed)) Holder {\n    class Bloc* b;\n};\n}\n"},
                "domain/Holder.h:3: Bloc",
            ),
            "a friend declaration": (
                {"lumo/Timer.h": "namespace quarrow {\nclass Timer {\n    friend class Bloc;\n};\n}\n"},
                "lumo/Timer.h:3: Bloc",
            ),
        }
        for case, (planted, where) in cases.items():
            with self.subTest(case):
                status, output = self.run_check({"features/Bloc.h": BLOC, "ui/Panel.h": PANEL, **planted})
                self.assertEqual(status, 1, output)
                self.assertIn(f"src/{where}:", output)
                self.assertIn("names a class that only", output)

    def test_lets_pass_what_a_layer_may_name(self):
        cases = {
            "its own class": {"lumo/Use.h": forward("lumo", "Clock")},
            "a class of a lower layer": {"features/Use.h": forward("features", "Clock")},
            "a nested declaration": {"lumo/Use.h": forward("lumo", "Bloc", nested=True)},
            "a class defined nowhere in the tree": {"lumo/Use.h": forward("lumo", "SDL_Window")},
            "a declaration in a comment": {"lumo/Use.h": "// class Bloc;\n/* class\nBloc; */\n"},
            "a declaration in a text": {"lumo/Use.h": 'const char* text = "class Bloc;";\nauto raw = R"(\nclass Bloc;)";\n'},
            "a class-key in a function's body": {
                "lumo/Use.cpp": "namespace quarrow {\nvoid use() {\n    class Bloc* local = nullptr;\n}\n}\n"
            },
            "a template's parameter": {"lumo/Use.h": "namespace quarrow {\ntemplate <class Bloc> struct Box {};\n}\n"},
            "a scoped enumeration": {"lumo/Use.h": "namespace quarrow {\nenum class Bloc { Empty };\n}\n"},
            "a member of a class of its own": {"lumo/Use.cpp": "namespace quarrow {\nstruct Clock::Bloc {};\n}\n"},
            "a friend of its own layer": {"lumo/Use.h": "namespace quarrow {\nclass Timer {\n    friend class Clock;\n};\n}\n"},
            "characters beside numbers": {"lumo/Use.cpp": "namespace quarrow {\nint n = 0x1'f + 'a' + u8'b' + 1.5e+3;\n}\n"},
        }
        for case, files in cases.items():
            with self.subTest(case):
                status, output = self.run_check({"features/Bloc.h": BLOC, "lumo/Clock.h": CLOCK, **files})
                self.assertEqual((status, output.strip()), (0, "The layers are in order."))

    def test_still_rejects_an_include_that_points_up(self):
        status, output = self.run_check({"domain/Use.cpp": '#include "ui/Panel.h"\n', "ui/Panel.h": PANEL})
        self.assertEqual(status, 1)
        self.assertIn("src/domain/Use.cpp:1: ui/Panel.h: domain must not include ui", output)


if __name__ == "__main__":
    unittest.main()
