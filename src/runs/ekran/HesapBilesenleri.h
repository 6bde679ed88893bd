#pragma once
// The parts the run screens share:
//
//   KisiSecimi       the person grid (number, name, duty, tick) with its range boxes, up-downs and
//                    the buttons "Tümü İşaretli" / "Tümü İşaretsiz";
//   KalemPaneli      the panel "Hesaba Girecek Kalemler" (FraAccount) with the items grid
//                    Sp_Hesaplanacaklar, kept in the run kind's grid file;
//   IlerlemeCercevesi  the frame " İşlem Yapılıyor" showing the progress of a run on its thread;
//   HesapCalistirici the run on its own thread: the exit button reads "Durdur" meanwhile and
//                    stops the run between persons, the window stays alive;
//   EkranAcici       the other screens a run screen opens, by their registered names.

#include <QFrame>
#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "common/NumaraKusagi.h"
#include "common/Donem.h"
#include "common/ListeSecimi.h"
#include "engine/HesapAyarlari.h"
#include "platform/grid/Sheet.h"
#include "common/ArkaPlanIsi.h"
#include "runs/HesapKisileri.h"
#include "runs/MaasHesabi.h"
#include "shell/Haklar.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeSecimBaglayici;
}
namespace mvx::ui {
class ProgressPicture;
class UpDownArrows;
}  // namespace mvx::ui

namespace HesapEkrani {

// The names of the person part's controls on a screen.
struct KisiSecimiAdlari {
  QString izgara = QStringLiteral("Sp_Personel");
  QString baslangic = QStringLiteral("Txt_Personel_Baslangic");
  QString bitis = QStringLiteral("Txt_Personel_Bitis");
  QString okBaslangic = QStringLiteral("UpDown1");
  QString okBitis = QStringLiteral("UpDown2");
  QString cerceve = QStringLiteral("fraSecim");
  bool satirBoya = false;  // leaving a row paints the new one (RGB(0,200,255) with RGB(200,0,0) text)
  bool sadeceRakam = false;  // the range boxes take digits only
  QString etiket = QStringLiteral("Personel");  // the range frame's title
};

class KisiSecimi : public QObject {
  Q_OBJECT
 public:
  static constexpr int kNo = 1, kAd = 2, kGorev = 3, kSec = 4;

  // Builds the frames fraPersonel "Personel Seçimi" (the grid), `cerceve` "Personel" (the range)
  // and fraIsaret (the two buttons) as children of `sahip`.
  KisiSecimi(QWidget* sahip, const KisiSecimiAdlari& adlar = {});
  ~KisiSecimi() override;

  QGroupBox* izgaraCercevesi() const { return fraPersonel_; }
  QGroupBox* aralikCercevesi() const { return fraAralik_; }
  QGroupBox* isaretCercevesi() const { return fraIsaret_; }
  mvx::grid::GridView* izgara() const { return izgara_; }
  mvx::grid::Sheet& tablo() { return tablo_; }
  QLineEdit* baslangic() const { return baslangic_; }
  QLineEdit* bitis() const { return bitis_; }

  // Fills the grid: every row ticked but fixed rows (locked, no tick box, painted red; a person
  // who left with blue text) when `sabitleriKilitle`; the range 1..rows.
  void doldur(const QList<MaasHesabi::ListeKisisi>& kisiler, bool sabitleriKilitle = false);
  // The list as loaded (Numaralama::AyYukle, read before the list): what its writes by number carry.
  void yuklemeAyarla(Numaralama::Yukleme y) { yukleme_ = std::move(y); }
  const Numaralama::Yukleme& yukleme() const { return yukleme_; }
  // The ticked rows, in the grid's order, as the run takes them.
  QList<MaasHesabi::HesapKisisi> isaretliKisiler() const;
  int satirSayisi() const { return tablo_.maxRows(); }
  // "Tümü İşaretli": every tick box ticked and the range 1..rows. "Tümü İşaretsiz": the start box
  // "0", every tick box unticked.
  void tumuIsaretli();
  void tumuIsaretsiz();
  // The active row's person (number and name); std::nullopt without one.
  std::optional<MaasHesabi::HesapKisisi> aktifKisi() const;
  // Moves the active row up or down by one (the rows swap); false at either end.
  bool satiriTasi(int yon);

 signals:
  // A double click on a data cell before the tick column.
  void kisiSecildi(int satir);

 private:
  void boya(int satir, bool aktif);

  mvx::grid::Sheet tablo_;
  mvx::liste::ListeSecimi secim_;
  KisiSecimiAdlari adlar_;
  QGroupBox *fraPersonel_, *fraAralik_, *fraIsaret_;
  mvx::grid::GridView* izgara_;
  QLineEdit *baslangic_, *bitis_;
  mvx::ui::UpDownArrows *okBaslangic_, *okBitis_;
  mvx::liste::ListeSecimBaglayici* baglayici_;
  QHash<int, std::pair<QColor, QColor>> sabitRenkler_;  // by person number: the fixed row's colours
  Numaralama::Yukleme yukleme_;
};

// The panel FraAccount "Hesaba Girecek Kalemler".
class KalemPaneli : public QFrame {
  Q_OBJECT
 public:
  // While the panel is shown the widgets of `anaAlan` are disabled; `odak` (the person grid)
  // takes the focus when it closes.
  KalemPaneli(QWidget* form, QList<QWidget*> anaAlan, mvx::grid::GridView* odak = nullptr);

  mvx::grid::Sheet& izgara() { return izgara_; }
  // The run kind's grid file of the period's institution and year, with the month's rows.
  void yukle(const Donem& donem, Hesaplama::HesapTuru tur, int ay);
  // Saves the grid (data only) into the run kind's file of the period; false when it cannot.
  bool kaydet(const Donem& donem, Hesaplama::HesapTuru tur, QString* hata = nullptr) const;
  Hesaplama::HesabaGirecekKalemler kalemler() const;

  void ac(QWidget* dugme);
  void kapat();
  bool acik() const { return isVisible(); }
  // "Çı&kış" of the panel.
  QPushButton* cikisDugmesi() const { return cikis_; }

 protected:
  // However the panel goes, the main area works again.
  void hideEvent(QHideEvent* event) override;

 private:
  mvx::grid::Sheet izgara_;
  QPushButton* cikis_;
  mvx::grid::GridView* gorunum_;
  QList<QPointer<QWidget>> anaAlan_;
  QPointer<mvx::grid::GridView> odak_;
};

// The frame " İşlem Yapılıyor".
class IlerlemeCercevesi : public QGroupBox {
  Q_OBJECT
 public:
  // With `secimCubugu` a third bar, "Seçim Bilgisi", sits between the institution and the person
  // bars, and the labels start with their design texts.
  explicit IlerlemeCercevesi(bool kurumCubugu, QWidget* parent = nullptr, bool secimCubugu = false);

  // Shows the frame with both bars at 0 and follows `kaynak` until bitir().
  void baslat(const mvx::arkaplan::EsZamanliIlerleme* kaynak);
  void bitir();
  // Draws what the run told last.
  void yenile();

  QLabel* kisiEtiketi() const { return kisiEtiketi_; }
  mvx::ui::ProgressPicture* kisiCubugu() const { return kisiCubugu_; }
  QLabel* kurumEtiketi() const { return kurumEtiketi_; }
  mvx::ui::ProgressPicture* kurumCubugu() const { return kurumCubugu_; }
  QLabel* secimEtiketi() const { return secimEtiketi_; }
  // What the run waits for (another program holding the database): shown only while it waits.
  QLabel* beklemeEtiketi() const { return beklemeEtiketi_; }
  mvx::ui::ProgressPicture* secimCubugu() const { return secimCubugu_; }

 signals:
  // The bars were drawn from the run's state (also once more when the run has ended).
  void cizildi();

 private:
  QLabel* kisiEtiketi_;
  mvx::ui::ProgressPicture* kisiCubugu_;
  QLabel* kurumEtiketi_ = nullptr;
  mvx::ui::ProgressPicture* kurumCubugu_ = nullptr;
  QLabel* secimEtiketi_ = nullptr;
  mvx::ui::ProgressPicture* secimCubugu_ = nullptr;
  QLabel* beklemeEtiketi_;
  const mvx::arkaplan::EsZamanliIlerleme* kaynak_ = nullptr;
  QTimer saat_;
};

// A run on its own thread, driven by a screen: while it runs the exit button reads "Durdur" and a
// click on it (or Esc) asks the run to stop after the person in hand; the widgets given are
// disabled; closing the window stops the run and closes the window when it has stopped.
class HesapCalistirici : public QObject {
  Q_OBJECT
 public:
  HesapCalistirici(QWidget* form, QPushButton* cikis, IlerlemeCercevesi* ilerleme);
  ~HesapCalistirici() override;

  void setKilitlenecekler(QList<QWidget*> w) { kilitlenecekler_ = std::move(w); }
  bool calisiyor() const { return is_.calisiyor(); }
  mvx::arkaplan::EsZamanliIlerleme& ilerleme() { return kaynak_; }
  mvx::arkaplan::ArkaPlanIsi& is() { return is_; }

  // Starts `is` (on its thread); `bitince` runs on the window's thread when it has ended (its
  // error, if any, in the command wrapper of the window under `rutin`).
  void baslat(const QString& rutin, std::function<void()> is, std::function<void()> bitince);
  // Asks the run to stop; true when one was running.
  bool durdur();
  // Waits for the run (tests, closing).
  void bekle() { is_.bekle(); }
  // For the window's closeEvent: true when the window may close now; otherwise the run is asked
  // to stop and the window closes when it has.
  bool kapanabilir();

 private:
  QPointer<QWidget> form_;
  QPointer<QPushButton> cikis_;
  QPointer<IlerlemeCercevesi> cerceve_;
  QString cikisYazisi_;
  QList<QPointer<QWidget>> kilitli_;
  QList<QWidget*> kilitlenecekler_;
  mvx::arkaplan::EsZamanliIlerleme kaynak_;
  mvx::arkaplan::ArkaPlanIsi is_;
  bool kapatilacak_ = false;
};

// Opens another screen by its registered name, modal (or not) over `sahip`, with the rights of
// the opener; durum().AcilanFormAdi is `acan` during the call and what it was afterwards. A
// button for a screen that is not registered is greyed (dugmeyiBagla).
class EkranAcici {
 public:
  EkranAcici(QWidget* sahip, EkranHaklari haklar, QString acan)
      : sahip_(sahip), haklar_(std::move(haklar)), acan_(std::move(acan)) {}
  void ac(const QString& formAdi, const QVariantMap& ozellikler = {}, bool modal = true) const;
  void dugmeyiBagla(QAbstractButton* dugme, const QString& formAdi, const QVariantMap& ozellikler = {},
                    bool modal = true) const;
  const EkranHaklari& haklar() const { return haklar_; }

 private:
  QWidget* sahip_;
  EkranHaklari haklar_;
  QString acan_;
};

// The results screen's registered name and what its opener hands it.
inline const QString kSonucEkrani = QStringLiteral("Form_Per_Maas_Ayrinti");
struct SonucIstegi {
  qint32 kisiNo = 0;
  QString adSoyad;
  int ay = 0;              // the month index the screen shows (always given)
  QString acanForm;        // FORM_ADI
  int ayGun = 0, farkGun = 0;  // Ayrinti_Ay_Gun, Ayrinti_Fark_Gun (partial and difference runs)
  bool agiGvKontroluYapma = false;  // the partial-month run's check box
  Hesaplama::HesapTuru tur = Hesaplama::HesapTuru::Normal;
};
// The values the results screen reads: "PerNo", "Personel_No", "PerAdiSoyadi", "FORM_ADI",
// "SonucAyi" and "Ay" (the month shown), "Ayrinti_Ay_Gun", "Ayrinti_Fark_Gun",
// "AgiGvKontroluYapma", "HesapTuru" ("M", "K" or "F"), and "KisiGezgini" stepping through the
// opener's person grid ("Spread_Adi" names it).
QVariantMap SonucOzellikleri(const SonucIstegi& istek, KisiSecimi* kisiler);

// The names of an institution grid: OkulNo, OkulAdi ("Kurum Adı") and the tick ("Seç"), every
// institution of the shared database ticked, ordered by name.
void KurumlariDoldur(const mvx::db::Database& sabitDb, mvx::grid::Sheet& kurumlar);

// A box that takes digits only (at most `enCok` of them).
void rakamKutusu(QLineEdit* kutu, int enCok);

// The common box of a run's end: nothing when `metin` is empty.
void RaporGoster(const QString& metin, QWidget* sahip);

}  // namespace HesapEkrani
