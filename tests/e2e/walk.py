"""A pupil's walk through one variant: each page with its answers, given as
clicks on option buttons and text typed into answer boxes, and the page button
that moves on."""
import subprocess
import time

from xsession import AppTest, Desktop, Screen, px

TITLE = Screen(1050, 525)
MENU = Screen(885, -180)
RESULTS = Screen(765, 375)
LOW_DESKTOPS = [Desktop(1366, 768, dpi=96, panel=40), Desktop(1920, 1080, dpi=144, panel=60)]
MENU_BUTTON = (6360, 2880, 2655, 615)
SCORE = (2160, 120, 6855, 495)
EXIT = (2640, 10320, 1575, 615)
# The result boxes of tasks 1 to 18 (left 10440, 615 x 375) by their tops.
RESULT_TOPS = [960, 1440, 1920, 2400, 2880, 3360, 4080, 4560, 5040, 5520, 6000, 6480, 6960, 7440, 7920, 8400,
               9000, 9480]


def box_pixels(shot, top):
    """The inside of one result box in a screenshot, as raw RGB bytes."""
    x, y = px(765 + 10440) + 3, px(375 + top) + 3
    w, h = px(615) - 6, px(375) - 6
    return subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "rgb:-"],
                          check=True, capture_output=True).stdout


def ink(pixels):
    """How much of a box is dark: the letters of its verdict."""
    return sum(1 for i in range(0, len(pixels), 3) if sum(pixels[i:i + 3]) < 300)


def odd_ones(boxes):
    """The tasks whose box does not look like task 1's."""
    return [task for task, box in enumerate(boxes, 1) if box != boxes[0]]


class Page:
    """caption, window (left, top, width), [(containers…, control, text or None)], page button."""

    def __init__(self, caption, where, answers, button, keys=()):
        self.caption = caption
        self.screen = Screen(*where[:2])
        self.width = where[2]
        self.answers = answers
        self.button = button
        self.keys = keys  # keys pressed first, from the page's first focus


class Walk(AppTest):
    VARIANT_BUTTON = None
    PAGES = []

    def open_variant(self):
        self.app.wait_for("Form1")
        self.app.click(*TITLE.at(MENU_BUTTON))
        self.app.wait_for("Меню")
        self.app.click(*MENU.at(self.VARIANT_BUTTON))

    def open_page(self, caption):
        self.open_variant()
        for page in self.PAGES:
            self.app.wait_for(page.caption)
            if page.caption == caption:
                return
            self.app.click(*page.screen.at(page.button))

    def assertStaysOn(self, caption):
        self.app.wait_for(caption)
        time.sleep(1)  # for a press too many to take effect
        self.assertEqual(self.app.captions(), [caption])

    def check_low_screens(self):
        """Every button on the way lies above the panel, and takes a click there."""
        way = [("Form1", 10755, MENU_BUTTON), ("Меню", 11745, self.VARIANT_BUTTON),
               *((page.caption, page.width, page.button) for page in self.PAGES),
               ("Form12", 11685, SCORE), ("Form12", 11685, EXIT)]
        for desktop in LOW_DESKTOPS:
            with self.subTest(desktop):
                self.start(desktop)
                for step, (caption, width, button) in enumerate(way):
                    window = self.app.wait_for(caption)
                    self.app.screenshot(f"{self.SHOT}-{desktop.width}x{desktop.height}-{step:02}")
                    left, top, across, down = (twips * window.width / width for twips in button)
                    left, top = left + window.left, top + window.top
                    self.assertTrue(0 <= left and left + across <= desktop.width, caption)
                    self.assertTrue(0 <= top and top + down <= desktop.height - desktop.panel, caption)
                    self.app.click(round(left + across / 2), round(top + down / 2))
                self.assertEnds()

    def walk(self, answered, shot):
        """Walks the variant and returns the 18 result boxes as scored."""
        self.open_variant()
        for page in self.PAGES:
            window = self.app.wait_for(page.caption)
            self.assertEqual((window.left, window.top), (page.screen.at((0, 0))), page.caption)
            if answered:
                self.app.key(*page.keys)
                for *places, text in page.answers:
                    self.app.click(*page.screen.at(*places))
                    if text is not None:
                        self.app.type(text)
            self.app.click(*page.screen.at(page.button))
        self.app.wait_for("Form12")
        self.app.click(*RESULTS.at(SCORE))
        # The screen is read once every box shows its verdict.
        for _ in range(50):
            path = self.app.screenshot(shot)
            boxes = [box_pixels(path, top) for top in RESULT_TOPS]
            if all(ink(b) > 0 for b in boxes):
                break
            time.sleep(0.1)
        self.app.click(*RESULTS.at(EXIT))
        self.assertEnds()
        return boxes

    def check_scores(self):
        """The key gives one verdict in all 18 boxes, nothing answered the
        other, and the key's has less ink: "ДА" against "НЕТ"."""
        right = self.walk(answered=True, shot=self.SHOT + "-scored")
        self.start()
        wrong = self.walk(answered=False, shot=self.SHOT + "-unanswered")
        self.assertEqual(odd_ones(right), [], "tasks whose verdict differs from task 1's with the key")
        self.assertEqual(odd_ones(wrong), [], "tasks whose verdict differs from task 1's with nothing answered")
        self.assertLess(ink(right[0]), ink(wrong[0]))
        self.assertGreater(ink(right[0]), 0)
