#pragma once
// The pay-run choices of the deduction list forms ("Maaş Seçenekleri", "Fark Seçenekleri" and the
// extra-lesson month part "FRA_AY_SECIMI"), kept in step with the list's KaynakSecimi: every click
// writes the choices into it, so the list reads what the form shows.
//
// Two designs: the boxes of the pension, pension-fund and other deduction lists stand in three
// frames side by side (from the top "Eğitim Ödeneği Dahil", "Terfi Maaş Dahil", "Ek Ders Dahil",
// the partial month, "Normal Maaş Dahil"); the garnishment and union lists keep everything in the
// one frame "Maaş Seçenekleri" ("Normal Maaş Dahil", "Kıstel Maaş Dahil", "Ek Ders Dahil", then the
// difference frame and the extra-lesson part).

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "common/Donem.h"
#include "deductions/KesintiKaynaklari.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QWidget;

class MaasSecenekKutulari : public QObject {
  Q_OBJECT
 public:
  // Which boxes a form carries, with their captions.
  struct Kutular {
    bool maas = true;
    QString kistelYazisi = QStringLiteral("Kıstel Dahil");  // empty: no partial-month box
    bool terfi = false;
    bool ekders = false;
    bool ekdersAyi = true;       // with ekders: the extra-lesson part FRA_AY_SECIMI
    int ekdersAyiSecenegi = 0;   // the part chosen when the frame shows: 0 the part before, 2 "TÜMÜ"
    bool egitim = false;
    bool fark = true;
    bool tekCerceve = false;     // the one-frame design of the garnishment and union lists
  };

  // Builds the frames as children of `sahip`; reads the month's difference periods and extra-lesson
  // part from the period. `ekdersDegisti` runs after every change of the extra-lesson part.
  MaasSecenekKutulari(QWidget* sahip, const Donem& donem, Kesintiler::KaynakSecimi& hedef, const Kutular& kutular,
                      std::function<void()> ekdersDegisti = {});

  // The frames in screen order (for the form's option row); one with tekCerceve.
  QList<QWidget*> cerceveler() const;
  // Writes the boxes into the list's choices.
  void oku();
  // The simplified main window's defaults: "Normal Maaş Dahil" off, "Ek Ders Dahil" on.
  void sadeMenuVarsayilanlari();

  QCheckBox* Chk_Maas = nullptr;
  QCheckBox* Chk_Kistel = nullptr;
  QCheckBox* chk_Terfi = nullptr;
  QCheckBox* chk_EkDers = nullptr;
  QCheckBox* Chk_EOdenegi = nullptr;
  QCheckBox* chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QGroupBox* FRA_AY_SECIMI = nullptr;
  std::array<QRadioButton*, 3> OPT_ISLEM_AYI{};

 signals:
  // After every change of the choices (written into the list's already).
  void degisti();

 private:
  Kesintiler::KaynakSecimi* hedef_;
  int aktifAy_;
  bool ayriAyri_ = false;
  QGroupBox* maas_ = nullptr;
  QGroupBox* farkCercevesi_ = nullptr;
  bool tekCerceve_ = false;
  std::function<void()> ekdersDegisti_;
};
