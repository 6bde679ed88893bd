#pragma once
// The parts the two difference set-up screens share: the period chosen with its description and
// days and the overview of the ten periods (FarkSecimi), and the panel of the period's
// coefficients "FARK SABİT BİLGİLERİ" (KatsayiPaneli).

#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <array>
#include <functional>

#include "common/Donem.h"
#include "platform/grid/Sheet.h"
#include "runs/FarkDonemleri.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

namespace HesapEkrani {

class KatsayiPaneli;

// The frame of the period: cmbFarkSira " Fark Sıra" ("Fark(1)".."Fark(10)"), txtFarkAciklama
// " Fark Açıklaması", TxtKacGunlukFark " Kaç Günlük Fark", TxtAydakiGunSayisi " Aydaki Gün Sayısı",
// and the overview vspFarkBilgileri.
class FarkSecimi : public QGroupBox {
  Q_OBJECT
 public:
  FarkSecimi(QWidget* sahip, KatsayiPaneli* katsayilar);

  // Fills the list and the overview from the database and shows the first period.
  void doldur(const mvx::db::Database& bordroDb, int aktifAy);
  // The overview again (after a run recorded a period).
  void genelBakisiYenile(const mvx::db::Database& bordroDb);
  // Shows the chosen period: its description and days (14 for 0), 30 days of the month, and its
  // coefficients in the panel (FarkKatsayilariniGoster).
  void FarkKatsayilariniGoster();

  int farkNo() const;  // 1..10
  QString aciklama() const;
  QLineEdit* gunKutusu() const { return TxtKacGunlukFark_; }
  QLineEdit* ayGunuKutusu() const { return TxtAydakiGunSayisi_; }
  mvx::grid::Sheet& genelBakis() { return farkBilgileri_; }

 private:
  QComboBox* cmbFarkSira_;
  QLineEdit *txtFarkAciklama_, *TxtKacGunlukFark_, *TxtAydakiGunSayisi_;
  mvx::grid::Sheet farkBilgileri_;
  mvx::grid::GridView* vspFarkBilgileri_;
  KatsayiPaneli* katsayilar_;
  mvx::db::Database db_;
  int aktifAy_ = 0;
};

// The panel fraSabitBilgiler "FARK SABİT BİLGİLERİ": the twenty coefficient fields in the frames
// "Temel Değerler", "Aile Yardımı", "Tayin Bedelleri" and "Kesinti Oranları" with the union aid
// beside them, "Ka&yıt" (saves them as row 0 of the open institution's coefficients) and "Çı&kış".
class KatsayiPaneli : public QFrame {
  Q_OBJECT
 public:
  // `anaAlan` is disabled while the panel is shown; `yazmaHakki` tells "Ka&yıt" whether it may
  // write (it refuses with the standard message otherwise).
  KatsayiPaneli(QWidget* form, QList<QWidget*> anaAlan, std::function<bool()> yazmaHakki);

  FarkMaas::KatsayiMetinleri metinler() const;
  void setMetinler(const FarkMaas::KatsayiMetinleri& m);
  FarkMaas::FarkKatsayilari katsayilar() const { return FarkMaas::KatsayilariOku(metinler()); }
  QLineEdit* alan(int i) const { return alanlar_[size_t(i)]; }

  void ac(QWidget* dugme);
  void kapat();
  bool acik() const { return isVisible(); }
  // "Ka&yıt": the write right, then row 0 of Sabit_Fark_Katsayilari; the panel closes.
  void Kaydet();

 protected:
  // However the panel goes, the main area works again.
  void hideEvent(QHideEvent* event) override;

 private:
  std::array<QLineEdit*, FarkMaas::kKatsayiSayisi> alanlar_{};
  QList<QPointer<QWidget>> anaAlan_;
  std::function<bool()> yazmaHakki_;
};

}  // namespace HesapEkrani
