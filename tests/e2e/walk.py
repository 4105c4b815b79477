"""A pupil's walk through one variant: each page with its answers, given as
clicks on option buttons and text typed into answer boxes at the stored
places, and the page button that moves on."""
from xsession import AppTest, Screen

TITLE = Screen(1050, 525)
MENU = Screen(885, -180)
RESULTS = Screen(765, 375)
SCORE = (2160, 120, 6855, 495)
EXIT = (2640, 10320, 1575, 615)


class Page:
    """caption, window place, [(containers…, control, text or None)], page button."""

    def __init__(self, caption, where, answers, button, keys=()):
        self.caption = caption
        self.screen = Screen(*where)
        self.answers = answers
        self.button = button
        self.keys = keys  # keys pressed first, from the page's first focus


class Walk(AppTest):
    MENU_BUTTON = None
    PAGES = []

    def open_variant(self):
        self.app.wait_for("Form1")
        self.app.click(*TITLE.at((6360, 2880, 2655, 615)))
        self.app.wait_for("Меню")
        self.app.click(*MENU.at(self.MENU_BUTTON))

    def walk(self, answered, shot):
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
        self.app.screenshot(shot)
        self.app.click(*RESULTS.at(EXIT))
        self.assertEnds()
