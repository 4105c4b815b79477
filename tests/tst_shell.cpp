#include "harness.h"

class ShellTest : public QObject {
    Q_OBJECT
  private slots:
    void startsOnTitle() {
        harness::Run run;
        run.start();
        QCOMPARE(run.visible(), QStringList{"Form1"});
        QCOMPARE(run.screens.created(), 1);
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
