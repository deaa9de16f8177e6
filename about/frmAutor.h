#pragma once

#include "ImageArray.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

// The about window: the project's details beside the frames of "atom.gif",
// shown one after another.
class frmAutor : public QDialog {
    Q_OBJECT
public:
    // programmOrdner is where "atom.gif" lies: the program's own folder.
    explicit frmAutor(QWidget* owner = nullptr, const QString& programmOrdner = {});
    ~frmAutor() override;

    QLabel* Image1_0 = nullptr;
    ImageArray Image1;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* OKButton = nullptr;
    QTimer* Timer1 = nullptr;

    QString GifPfad;
    std::int32_t Bild = 0;

    void Timer1_Timer();
    void OKButton_Click();

private:
    void Form_Load(const QString& programmOrdner);
};

// The path of "atom.gif" in folder, with exactly one separator between.
QString atomGifIn(const QString& folder);
