#pragma once
// The net wage statement on A4: one page group per person (a new page each), headed by the
// employer's data and the column headings, twelve lines January to December with the month's net
// (empty for 0), closed by the date, the first approval block and the footnote. No totals.

#include <QDate>
#include <QString>
#include <array>

#include "common/ListeRaporu.h"

class Ar_NetUcretListesi : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  struct Ust {
    QString isyeriAdi, sicilNo, vergiNo, vergiDairesi, adres;
    QDate tarih;                    // TxtTarih
    std::array<QString, 3> onay;    // heading, name and title of the first approval block
    QString aciklama;               // the footnote
    // Months under the minimum living allowance's rules (working years before 2022): the net
    // column says the allowance is in it.
    bool agiDonemi = false;
  };

  // Reads every row of `bilgi` (NetUcret::Sutun), twelve a person.
  Ar_NetUcretListesi(const mvx::grid::Sheet& bilgi, const Ust& ust, QObject* parent = nullptr);

  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  Ust ust_;
};
