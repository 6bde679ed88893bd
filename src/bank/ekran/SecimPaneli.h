#pragma once
// The choice lists the bank definition screens show over themselves (a bank, a branch, an
// institution bank): a small window of the screen with a grid and its "Çı&kış" button. While it is
// shown the screen's frames that `kapatilacaklar` names are disabled; closing it (its button, Esc,
// or a pick) enables them again. A double click or Enter on a row picks it; a click on a column
// header sorts the rows by that column (filled rows first, the empty padding last).

#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
namespace mvx::grid {
class GridView;
}

class SecimPaneli : public QGroupBox {
  Q_OBJECT
 public:
  // `gridAdi`, `dugmeAdi`: the object names of the grid and the exit button; `basliklar`: the grid's
  // column headers; `gorunenSutun`: how many of them are shown.
  SecimPaneli(const QString& ad, const QString& baslik, const QString& gridAdi, const QString& dugmeAdi,
              const QStringList& basliklar, int gorunenSutun, QWidget* form);

  mvx::grid::GridView& grid() const { return *grid_; }
  // Fills the grid with `satirlar` (a text per column), padded with empty rows to `enAz`.
  void doldur(const QList<QStringList>& satirlar, int enAz);
  // The frames to disable while the panel is shown.
  void setKapatilacaklar(const QList<QWidget*>& cerceveler) {
    kapatilacaklar_.clear();
    for (QWidget* w : cerceveler) kapatilacaklar_.append(w);
  }
  // Adds a button, before "Çı&kış", that picks the active row.
  QPushButton* secmeDugmesiEkle(const QString& ad, const QString& yazi);
  // Shows the panel beside `dugme`, with `baslik` as its title, the focus in its grid.
  void goster(const QWidget* dugme, const QString& baslik = {});
  // Hides it and enables the frames again.
  void kapat();
  bool acik() const { return isVisible(); }

 signals:
  // A row was picked (the panel is already closed): its texts.
  void secildi(const QStringList& satir);

 protected:
  // However the panel is hidden, the frames are enabled again.
  void hideEvent(QHideEvent* olay) override;

 private:
  void sec(int satir);

  mvx::grid::GridView* grid_ = nullptr;
  QPushButton* cikis_ = nullptr;
  QHBoxLayout* dugmeler_ = nullptr;
  QList<QPointer<QWidget>> kapatilacaklar_;
};
