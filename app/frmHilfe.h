#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// Names the NEC81 card lines that produce files the program reads.
class frmHilfe : public QDialog {
    Q_OBJECT
public:
    explicit frmHilfe(QWidget* owner);

    QLabel* Label1 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* OKButton = nullptr;

    void OKButton_Click();
};
