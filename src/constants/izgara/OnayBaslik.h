#pragma once
// The tab "Onay ve Başlık Girişi" of the constants editor: five approval blocks of three lines
// (boxes `wonay1` 0..14, 30 characters) and the institution's official heading (boxes `wbaslik1`
// .. `wbaslik4`, 60 characters), stored in SB_ONAY1..SB_ONAY5 and SB_BASLIK of the month's
// Sabit_Bilgiler row by the form's save.
//
//   auto* onay = new SabitIzgara::OnayBaslikPaneli(istek.haklar, sekme);
//   onay->setKaynak([this] { return SabitIzgara::OnayKaynagi{...tab 0 fields...}; });
//   connect(onay, &SabitIzgara::OnayBaslikPaneli::changed, this, &Form_Sabit::DegisiklikVar);
//   onay->goster(kayit);                  // in the month read (or onay->yukle(ay))
//   onay->kayitVerisi(degerler);          // in the save: fills the six columns and names them
//
// The rules are plain functions below, usable without a window.

#include <QString>
#include <array>
#include <functional>

#include "constants/SabitBilgileri.h"
#include "constants/SabitKaydet.h"
#include "constants/SaymanlikBilgileri.h"
#include "platform/db/Database.h"
#include "shell/Haklar.h"

#include <QWidget>

class QLineEdit;
class QShowEvent;
class QPushButton;

namespace SabitIzgara {

// ---- rules ----------------------------------------------------------------------------------

inline constexpr int kOnayKutuSayisi = 15;
inline constexpr int kOnaySatirGenisligi = 30;
inline constexpr int kBaslikSatirSayisi = 4;
inline constexpr int kBaslikSatirGenisligi = 60;

// The officers as typed on tab 0.
struct Yetkililer {
  QString mutemetAdi, mutemetSoyadi, mutemetUnvani;
  QString tahakkukAdi, tahakkukSoyadi, tahakkukUnvani;
  QString itaAdi, itaUnvani;
};
// The accounting office of the month (SaymanlikBilgileriOku): constants/SaymanlikBilgileri.h.

// The fifteen approval lines "&Onayları Oluştur" fills (texts trimmed, name and surname joined
// with one space): Düzenleyen, Tahakkuk Amiri, İta Amiri, Sayman, Saymanlık.
std::array<QString, kOnayKutuSayisi> OnaylariOlustur(const Yetkililer& y, const SaymanlikBilgileri& s);
// "&Resmi Başlık Oluştur": "T.C.", "<il> VALİLİĞİ", "<kurum> MÜDÜRLÜĞÜ", "" (a province or an
// institution whose name already ends so is not named twice).
std::array<QString, kBaslikSatirSayisi> ResmiBaslikOlustur(const QString& il, const QString& kurumAdi);

// Reading back: the five columns joined, a blank appended, padded to 450 characters; line i is
// the trimmed characters 30·i+1 .. 30·i+30 (so a shorter stored column shifts the later blocks).
std::array<QString, kOnayKutuSayisi> OnaySatirlariCoz(const std::array<QString, 5>& sutunlar);
// Each block's three lines padded to 30 and joined: SB_ONAY1..SB_ONAY5.
std::array<QString, 5> OnaySutunlariYaz(const std::array<QString, kOnayKutuSayisi>& satirlar);
// SB_BASLIK: four lines of 60, each trimmed.
std::array<QString, kBaslikSatirSayisi> BaslikSatirlariCoz(const QString& sutun);
QString BaslikSutunuYaz(const std::array<QString, kBaslikSatirSayisi>& satirlar);

// "Onayları Listelere Aktar": every standard printed list gets its row of ListeBilgileri (shared
// database), made when missing, so that a fresh installation's lists print their approvals; then
// every list's row gets its approval choices reset to all five approvals (ListeOnaySayisi 5,
// ListeOnayOrtala 0, ListeOnay1..5 true), in one unit of work. Returns the number of rows reset.
// Throws DbError or IsHatasi. (genelmodule::ListeOnaylariniVarsayilanYap of the engine.)
int ListeOnaylariniVarsayilanYap(const mvx::db::Database& sabitDb);

// ---- the panel ------------------------------------------------------------------------------

// What the two fill buttons read from the rest of the screen.
struct OnayKaynagi {
  Yetkililer yetkililer;
  QString kurumIli;   // w_kurum_ili_adi
  QString kurumAdi;   // W_OKUL_ADI
};

class OnayBaslikPaneli : public QWidget {
  Q_OBJECT

 public:
  explicit OnayBaslikPaneli(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Where the officers, the province and the institution name come from (the form's fields).
  void setKaynak(std::function<OnayKaynagi()> kaynak) { kaynak_ = std::move(kaynak); }

  // Shows the approval and heading columns of a read row; goster({}) empties the approvals (the
  // heading lines stay, as the form's clearing keeps them).
  void goster(const Sabitler::SabitBilgileri& kayit);
  void temizle();
  // Reads the month's row itself (durum().BordroDb); a month without a row empties the approvals.
  void yukle(int ay);
  // Fills SB_ONAY1..SB_ONAY5 and SB_BASLIK of degerler.kayit and adds those columns to
  // degerler.sutunlar (once).
  void kayitVerisi(Sabitler::AySabitleri& degerler) const;

  bool degisti() const { return degisti_; }
  void degisiklikSifirla() { degisti_ = false; }

  std::array<QString, kOnayKutuSayisi> onaylar() const;
  std::array<QString, kBaslikSatirSayisi> baslik() const;
  QLineEdit* onayKutusu(int i) const { return onay_[size_t(i)]; }
  QLineEdit* baslikKutusu(int k) const { return baslik_[size_t(k)]; }  // 0..3

  // The three buttons' work ("&Onayları Oluştur", "&Resmi Başlık Oluştur", "Onayları Listelere
  // Aktar"); the first two mark the panel changed, the third needs the write right.
  void onaylariOlustur();
  void resmiBaslikOlustur();
  void onaylariListelereAktar();

 signals:
  void changed();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void doldur(const std::array<QString, kOnayKutuSayisi>& onaylar);
  void doldur(const std::array<QString, kBaslikSatirSayisi>& baslik);
  void degisiklikVar();

  EkranHaklari haklar_;
  std::function<OnayKaynagi()> kaynak_;
  std::array<QLineEdit*, kOnayKutuSayisi> onay_{};
  std::array<QLineEdit*, kBaslikSatirSayisi> baslik_{};
  int dolduruluyor_ = 0;
  bool degisti_ = false;
};

}  // namespace SabitIzgara
