"""Variant 1 from the title screen to its score, with the real program."""
import unittest

from walk import Page, Walk

F3 = (240, 5760)  # Form3's third frame

PAGES = [
    # Task 1 by keyboard: Tab into its group, Space picks the first option, Right moves to the second.
    Page("Form3", (945, 1320, 13365), [
        ((3240, 5160, 255, 255), None),  # А2: Нелли, a button on the window over the frame
        (F3, (720, 2160, 255, 255), None),  # А3: 5
    ], (10320, 9360, 2175, 615), keys=("Tab", "space", "Right")),
    Page("Form4", (885, 525, 12885), [
        ((120, 120), (480, 2160, 255, 255), None),    # А4: the first path
        ((120, 4080), (4560, 2640, 255, 255), None),  # А5: =С1*3
    ], (9840, 8520, 2175, 615)),
    Page("Form5", (1050, 690, 12975), [((240, 240), (8880, 6000, 255, 495), None)],  # А6: (-16, 8)
         (9840, 7200, 2175, 615)),
    Page("Вариант 1. Часть 2.", (570, 570, 13155), [((120, 1800), (4680, 5760, 1815, 615), "ДАТА")],
         (9840, 8760, 2175, 615)),
    Page("Form7", (1230, 870, 13125), [
        ((240, 240), (5160, 3000, 1815, 615), "25"),
        ((240, 4320), (5400, 3840, 1815, 615), "14"),
    ], (9960, 9120, 2175, 615)),
    Page("Form8", (765, 765, 12450), [((120, 360), (5280, 6000, 1815, 615), "5")], (9000, 7320, 2175, 615)),
    Page("Form9", (375, 375, 12825), [
        ((240, 120), (2640, 1680, 1815, 615), "7"),
        ((240, 3000), (2760, 5880, 1815, 615), "6"),
    ], (9000, 10200, 2175, 615)),
    Page("Form10", (1230, 525, 12780), [
        ((120, 120), (5280, 960, 1815, 615), "6"),
        ((120, 2040), (5040, 4560, 2415, 615), "1122"),
        ((120, 7560), (5280, 1200, 1815, 615), "4096"),
    ], (9480, 9840, 2175, 615)),
    Page("Form11", (345, 345, 13125), [
        ((120, 0), (9840, 3240, 1815, 615), "ГФБРТ"),
        ((120, 4200), (9840, 1560, 1815, 615), "БВЕДАЖГ"),
        ((120, 6720), (9960, 2280, 1815, 615), "ГАБВ"),
    ], (5520, 10080, 2655, 615)),
]


class Variant1(Walk):
    VARIANT_BUTTON = (480, 6120, 2895, 615)
    PAGES = PAGES
    SHOT = "variant1"

    def test_with_the_key_and_with_nothing_answered(self):
        self.check_scores()

    def test_on_low_screens(self):
        self.check_low_screens()

    def test_held_return_leaves_the_results_showing(self):
        self.open_page("Form11")
        self.app.hold("Return", 1.5)
        self.assertStaysOn("Form12")
        self.app.key("Return")  # a fresh press, on ВЫХОД
        self.assertEnds()

    def test_double_click_moves_one_page(self):
        self.open_page("Form9")
        self.app.double_click(742, 718)  # Form10's button lies here too
        self.assertStaysOn("Form10")


if __name__ == "__main__":
    unittest.main()
