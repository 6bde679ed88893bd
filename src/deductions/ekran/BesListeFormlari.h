#pragma once
// The private-pension list forms:
//   Frm_BireyselEmeklilikListesi  "BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ": the persons of the month with
//                                 a company (tick column "S"), the runs the deduction is gathered
//                                 over, the extra-lesson part of January and July;
//   Frm_BES_KontrolListesi        "BİREYSEL EMEKLİLİK KONTROL LİSTESİ": every person under the
//                                 company, age and leavers filters, all printed;
//   frmKrmBESListesi              "BİREYSEL EMEKLİ KESİNTİ LİSTESİ (TÜM KURUMLAR)": the ticked
//                                 institutions, the runs and the copies; one list over them.
// What could not be read (a person's rows, an institution) is shown before the preview.

#include <QDialog>
#include <functional>
#include <memory>

#include "common/ekran/ListeFormu.h"
#include "deductions/BesListeleri.h"
#include "deductions/ekran/KurumListeFormu.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace BesListeFormlariDetay {
// The lists are made before the forms that show them.
struct KesintiMotoru {
  explicit KesintiMotoru(const Donem& donem) : liste(donem) {}
  BesListeleri::BesKesintiListesi liste;
};
struct KontrolMotoru {
  explicit KontrolMotoru(const Donem& donem) : liste(donem) {}
  BesListeleri::BesKontrolListesi liste;
};
// The list over institutions with its institution grid filled.
struct KrmMotoru {
  KrmMotoru();
  BesListeleri::KrmBesListesi liste;
};
}  // namespace BesListeFormlariDetay

class Frm_BireyselEmeklilikListesi : private BesListeFormlariDetay::KesintiMotoru, public mvx::liste::ListeFormu {
 public:
  // `sadeMenu`: opened from the simplified main window ("Normal Maaş Dahil" off, "Ek Ders Dahil" on).
  Frm_BireyselEmeklilikListesi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent = nullptr);

  BesListeleri::BesKesintiListesi& liste() { return KesintiMotoru::liste; }
  MaasSecenekKutulari& kutular() const { return *kutular_; }

 private:
  MaasSecenekKutulari* kutular_;
};

class Frm_BES_KontrolListesi : private BesListeFormlariDetay::KontrolMotoru, public mvx::liste::ListeFormu {
 public:
  explicit Frm_BES_KontrolListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  BesListeleri::BesKontrolListesi& liste() { return KontrolMotoru::liste; }
  // Reads the filters and loads the grid anew.
  void PersonelYukle();

  QRadioButton* OPT_BES[3] = {nullptr, nullptr, nullptr};
  QCheckBox* CHK_45_YASINDAN_KUCUKLER = nullptr;
  QCheckBox* CHK_ISTEN_AYRILANLAR_GOZUKMESIN = nullptr;
};

class frmKrmBESListesi : private BesListeFormlariDetay::KrmMotoru, public KurumListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("BİREYSEL EMEKLİ KESİNTİ LİSTESİ (TÜM KURUMLAR)");

  frmKrmBESListesi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent = nullptr);

  BesListeleri::KrmBesListesi& liste() { return KrmMotoru::liste; }
  MaasSecenekKutulari& kutular() const { return *kutular_; }

 protected:
  IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  MaasSecenekKutulari* kutular_;
};
