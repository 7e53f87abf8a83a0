#include <QTest>
class TestLogic : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_MAIN(TestLogic)
#include "tst_logic.moc"
