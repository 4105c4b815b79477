"""Title screen and menu, with the real program on a real X server."""
import unittest

from xsession import AppTest, Screen

TITLE = Screen(1050, 525)
MENU = Screen(885, -180)


class TitleAndMenu(AppTest):
    def test_return_at_start_ends_the_program(self):
        title = self.app.wait_for("Form1")
        self.assertPlaced(title, 1050, 525, 10755, 8445)
        self.assertIn("_NET_WM_WINDOW_TYPE_UTILITY", title.types)  # no taskbar entry
        self.app.screenshot("title")
        self.app.key("Return")  # the focus starts on ВЫХОД
        self.assertEnds()

    def test_menu_replaces_title_then_exit(self):
        self.app.wait_for("Form1")
        self.app.click(*TITLE.at((6360, 2880, 2655, 615)))  # МЕНЮ
        menu = self.app.wait_for("Меню")
        self.assertPlaced(menu, 885, -180, 11745, 9645)
        self.app.screenshot("menu")
        self.app.click(*MENU.at((8280, 6120, 2775, 615)))  # ВЫХОД
        self.assertEnds()

    def test_tab_then_space_opens_menu(self):
        self.app.wait_for("Form1")
        self.app.key("Tab", "space")  # ВЫХОД → МЕНЮ
        self.app.wait_for("Меню")
        self.app.key("Tab", "Return")  # Вариант 1 → ВЫХОД
        self.assertEnds()

    def test_close_request_on_title_ends_the_program(self):
        self.app.close_request(self.app.wait_for("Form1"))
        self.assertEnds()

    def test_close_request_on_menu_ends_the_program(self):
        self.app.wait_for("Form1")
        self.app.click(*TITLE.at((6360, 2880, 2655, 615)))
        self.app.close_request(self.app.wait_for("Меню"))
        self.assertEnds()


if __name__ == "__main__":
    unittest.main()
