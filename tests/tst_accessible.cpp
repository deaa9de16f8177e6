// What a screen reader reads off the canvas: its labels as static texts, with
// the captions the window shows and whether each is shown.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QAccessible>
#include <QTest>

namespace {

// Qt caches and owns the returned interface, so callers must not delete it.
QAccessibleInterface* surfaceOf(MainCommands& c) { return QAccessible::queryAccessibleInterface(c.canvas().surface()); }

// Name of every label the reader is told is visible.
QStringList shownNames(QAccessibleInterface* surface)
{
    QStringList names;
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* child = surface->child(i);
        // A null child is skipped rather than dereferenced; the names keep the order of the
        // children.
        if (child && !child->state().invisible)
            names << child->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

// Both tests ask through Qt's accessibility layer, as a reader would. Neither calls show() on the
// window, so a label's state has to follow its own hide() and show(), not whether it is on screen.
class tst_Accessible : public QObject {
    Q_OBJECT
private slots:
    void labelsAreStaticTextChildren()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        QVERIFY(c.openMain(testData("nec81/yagi3_14_fs361.out")));
        QAccessibleInterface* surface = surfaceOf(c);
        QVERIFY(surface);
        // A lower bound, so the test does not depend on the exact number of labels.
        QVERIFY(surface->childCount() > 20);
        const QStringList names = shownNames(surface);
        QVERIFY2(names.contains(c.labels().LabelDatei->text()), qPrintable(names.join('|')));
        QVERIFY(names.contains(c.labels().LabelGewinn->text()));

        QAccessibleInterface* datei = QAccessible::queryAccessibleInterface(c.labels().LabelDatei);
        QVERIFY(datei);
        QCOMPARE(datei->role(), QAccessible::StaticText);
        QCOMPARE(datei->parent()->object(), c.canvas().surface());
        // Parent and child links must agree in both directions. indexOfChild gives -1 for a
        // stranger, which is ruled out before the index goes into child().
        QVERIFY(surface->indexOfChild(datei) >= 0);
        QCOMPARE(surface->child(surface->indexOfChild(datei))->object(), c.labels().LabelDatei);
        QCOMPARE(datei->rect().size(), c.labels().LabelDatei->size());
    }

    void hiddenLabelsAreInvisible()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        // Checked once here because the queries below dereference their result straight away.
        QVERIFY(QAccessible::queryAccessibleInterface(c.labels().LabelDatei));
        c.labels().LabelDatei->hide();
        QVERIFY(QAccessible::queryAccessibleInterface(c.labels().LabelDatei)->state().invisible);
        c.labels().LabelDatei->show();
        QVERIFY(!QAccessible::queryAccessibleInterface(c.labels().LabelDatei)->state().invisible);
    }
};

QTEST_MAIN(tst_Accessible)
#include "tst_accessible.moc"
