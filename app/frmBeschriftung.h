#pragma once

#include <QPointer>
#include <QWidget>

class CanvasLabel;
class QLineEdit;
class QPushButton;

// Edits the caption of the user label under the diagram; "ok" takes the text
// over, as does Enter; closing it any other way (close box, Escape) leaves the
// caption as it was.
class frmBeschriftung : public QWidget {
    Q_OBJECT
public:
    explicit frmBeschriftung(CanvasLabel& beschriftung);

    QLineEdit* Text1 = nullptr;
    QPushButton* okButton = nullptr;

    void okButton_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    QPointer<CanvasLabel> beschriftung_;
    bool placed_ = false;
};
