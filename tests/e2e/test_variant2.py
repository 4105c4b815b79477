"""Variant 2 from the title screen to its score, with the real program, in
ordinary captioned windows."""
import unittest

from walk import Page, Walk

PAGES = [
    Page("Form13", (1200, 1590, 13065), [
        ((240, 1920), (5880, 1080, 255, 255), None),  # А1: 768 бит
        ((960, 4200, 255, 255), None),                # А2: 5, a button on the window over the frame
        ((240, 4680), (7560, 3480, 255, 255), None),  # А3: 2)
    ], (9480, 9120, 2175, 615)),
    Page("Form14", (630, 645, 12930), [
        ((600, 2760, 255, 255), None),                # А4: the third path, a button on the window
        ((120, 3720), (7800, 3720, 255, 375), None),  # А5: 4)
    ], (9600, 8520, 2175, 615)),
    Page("Form15", (1005, 1215, 12705), [((120, 240), (5880, 5880, 255, 495), None)],  # А6: (9, -6)
         (9240, 7080, 2175, 615)),
    Page("Вариант 2. Часть 2.", (1200, 1215, 13095), [((120, 1680), (4440, 5880, 1815, 615), "АТИД")],
         (9120, 8520, 2175, 615)),
    Page("Form17", (1200, 825, 13050), [
        ((240, 240), (9240, 2040, 1815, 615), "10"),
        ((240, 3360), (9480, 1800, 1815, 615), "84"),
    ], (8880, 7680, 2175, 615)),
    # The caret is in task 10's box when the page opens.
    Page("Form18", (825, 825, 12300), [], (8640, 6360, 2175, 615), keys=("5",)),
    Page("Form19", (825, 825, 12330), [
        ((120, 120), (3000, 1800, 1815, 615), "8"),
        ((120, 3000), (3000, 4920, 1815, 615), "2"),
    ], (8400, 9120, 2175, 615)),
    Page("Form20", (1395, 1020, 12240), [
        ((240, 120), (9600, 240, 1815, 615), "70"),
        ((240, 1320), (9720, 3720, 1815, 615), "21212"),
        ((240, 6240), (9720, 1200, 1815, 615), "16"),
    ], (8640, 8760, 2175, 615)),
    Page("Form21", (825, 1020, 12690), [
        ((120, 120), (8880, 2280, 3135, 615), "УЖУУЖУУЖУУЖ"),
        ((120, 3360), (9120, 1560, 2895, 615), "ДГЕБВАЖ"),
        ((120, 6000), (9360, 2280, 1815, 615), "ВБАГ"),
    ], (4440, 10080, 2655, 615)),
]


class Variant2(Walk):
    VARIANT_BUTTON = (3840, 6120, 2895, 615)
    PAGES = PAGES
    SHOT = "variant2"

    def test_with_the_key_and_with_nothing_answered(self):
        self.check_scores()

    def test_on_low_screens(self):
        self.check_low_screens()

    def test_double_click_moves_one_page(self):
        self.open_page("Form19")
        self.app.double_click(714, 678)  # Form20's button lies here too
        self.assertStaysOn("Form20")
        self.app.click(714, 678)
        self.app.wait_for("Form21")

    def test_pages_are_ordinary_captioned_windows(self):
        self.open_variant()
        window = self.app.wait_for("Form13")
        # No window manager draws a frame here, so the window is its client area.
        self.assertPlaced(window, 1200, 1590, 13065, 11010)
        self.assertIn("_NET_WM_WINDOW_TYPE_NORMAL", window.types)
        self.assertNotIn("_NET_WM_WINDOW_TYPE_UTILITY", window.types)

    def test_close_box_on_a_page_ends_the_program(self):
        self.open_variant()
        self.app.click(*PAGES[0].screen.at(PAGES[0].button))
        self.app.close_request(self.app.wait_for("Form14"))
        self.assertEnds()


if __name__ == "__main__":
    unittest.main()
