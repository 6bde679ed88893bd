#pragma once
// "HESAPLAMA SONUÇLARI": one person's salary result of one month as the engine stored it, each
// amount in its box with the explanation of how it is computed, the three totals, and the red marks
// of what differs from the month before. The user steps to the previous or next person of the
// opener's list and to the previous or next month, corrects amounts and saves them into the row
// ("Ka&yıt"), recalculates the person through the engine with the switches of the run
// ("Hesapla (F4)"), edits the person's monthly personnel fields, prints the payslip, and opens the
// garnishment entry and the calculation switches (by their registered names, greyed until then).
//
// The opener always gives the month it works on (the calculation month): only there can amounts
// and fields be changed. Leaving the month, the person or the screen with unsaved changes asks
// first. A recalculation that would replace corrections typed earlier asks first too.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <array>
#include <optional>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyAdlari.h"
#include "personnel/KisiGezgini.h"
#include "personnel/PersonelGenel.h"
#include "runs/HesapSonuclari.h"
#include "runs/SonucPersonelAlanlari.h"
#include "shell/Haklar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace mvx::ui {
class FormBehavior;
class NumberEdit;
}  // namespace mvx::ui

class Form_Per_Maas_Ayrinti : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("HESAPLAMA SONUÇLARI");

  // What the opener gives.
  struct Istek {
    qint32 perNo = 0;
    QString perAdiSoyadi;
    QString formAdi;         // the opener's form name (decides the table, captions, recalculation)
    int hesapAyi = 0;        // the calculation month (1..22)
    int ayGun = 0;           // partial and difference months: days of the month ...
    int farkGun = 0;         // ... and days to pay, for a recalculation
    bool agiGvKontroluYapma = false;  // the partial-month screen's option
    QPointer<Personel::KisiGezgini> gezgin;  // the opener's list of persons (previous / next)
    // The period of the person: another institution's, as a comparison over institutions browses
    // it; none: the working period. The screens this one opens work on the working period, so in
    // another institution's period they are not offered.
    std::optional<Donem> donem;
  };

  Form_Per_Maas_Ayrinti(const EkranHaklari& haklar, const Istek& istek, QWidget* parent = nullptr);
  ~Form_Per_Maas_Ayrinti() override;

  // The shown person's number now; 0 while nobody is shown.
  qint32 PerNo() const { return perNo_; }
  int HesapAyi() const { return hesapAyi_; }
  int GosterilenAy() const { return gosterilenAy_; }
  int Personel_Ucretli() const { return personelTuru_; }

  // Shows the calculation month for the person.
  void HesapAyiniGoster();
  // Shows month `ay` (read-only when it is not the calculation month) for the screen's person,
  // found first wherever his number is now (Numaralama::KisiyiYenidenYukle). Not in that month: his
  // number, while nobody holds it, shows his month empty; held by another person, nobody is shown
  // (nothing can be saved, calculated or printed) and a message names him.
  void AyiGoster(int ay);
  // Previous and next person of the opener's list, asking about unsaved changes first.
  void Cmd_On_Per_Click();
  void Cmd_Sonra_Per_Click();
  // Previous and next month.
  void Cmd_On_Ay_Click();
  void Cmd_Son_Ay_Click();
  // "Ka&yıt": the corrected amounts and the personnel fields. True when saved.
  bool Cmd_Save_Click();
  // "&Kayıt" of the personnel frames: the fields only. True when saved.
  bool Cmd_Save_Gelir_Click();
  // "Hesapla (F4)".
  void Cmd_Hesap_Click();
  // "Yazdır (F9)": the payslip of the shown month.
  void CmdPrint_Click();
  // Shows or hides the "666" boxes.
  void tip666_Goruntu_Hazirla();
  // Empties every personnel field.
  void Temizle();

  // The garnishment entry hands its totals back into the personnel boxes.
  Q_INVOKABLE void IcraDegerleriniAl(double nafaka, double icra, double toplam, double odenen);

  // The views of F2, F3, F7 and F8.
  enum class Gorunum { Gelirler, Kesintiler, MaasBilgileri, MemurBilgileri };
  void GorunumSec(Gorunum g);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void arayuzKur();
  QWidget* sonucCercevesiKur(bool kazanc);
  QWidget* personelCercevesiKur(bool gelir);
  void panelleriKur();
  QWidget* alanKontrolu(const HesapSonuclari::PersonelAlani& alan, QWidget* sahip);

  // Everything of month `ay` at perNo_ (0: nobody, every box empty); what could not be read is
  // added to `hatalar`.
  void ayinVerileriniGoster(int ay, QStringList& hatalar);
  void tutarlariDoldur(const std::optional<HesapSonuclari::Kayit>& satir);
  // The captions of the boxes outside the totals in italics and grey, with a tip saying so.
  void toplamDisiniIsaretle();

  void PersonelBilgileriniGoster(int ay);
  void listeleriDoldur();
  void DuzenlemeyiAyarla(bool kilitli);
  void ayDugmeleriniAyarla();
  void kisiEtiketi();

  void kazancDegisti(int satir);
  void kesintiDegisti(int satir);
  void detayDegisti(QWidget* ozet, const QList<mvx::ui::NumberEdit*>& kutular);
  void kutudanCikildi(mvx::ui::NumberEdit* kutu);
  void toplamlariYaz();
  void renk(QWidget* kutu, bool kirmizi);
  bool oncekiAyaGoreFarkli(const QString& sutun, const QString& metin) const;
  void degisti(bool tutar);

  void gostergeleriHesapla(bool fiili, bool emekli);
  void dereceDegisti(bool emekli);
  bool tarihlerGecerli();
  QList<std::pair<QString, QVariant>> alanDegerleri() const;
  // Saves the changed fields and, with `duzeltme`, the corrections of the results with them.
  // `saklanan`: where the corrections' save puts the totals it stored.
  bool alanlariKaydet(const HesapSonuclari::Duzeltme* duzeltme = nullptr, HesapSonuclari::Toplamlar* saklanan = nullptr);
  // The amount boxes as they stand.
  HesapSonuclari::Kutular kutular() const;
  bool kisiyeGec(bool sonraki);
  void detayAc(QWidget* panel, QWidget* dugme);
  bool paneliKapat();
  void ekranAc(const QString& formAdi, const QVariantMap& ozellikler);
  // The period shown and saved into.
  const Donem& donem() const;

  EkranHaklari haklar_;
  std::optional<Donem> donem_;  // the period given by the opener; none: the working period
  bool baskaKurum_ = false;     // the period given is not the working period
  qint32 perNo_;
  // The screen's person as last loaded (identity number, names; a bare number until his row is
  // read): every reload finds him first, never whoever holds his number now.
  Cakisma::Kisi kisi_;
  // What a save of the shown month is checked with: he as last read from a month where he has a row
  // (none yet: the generation the month was shown with).
  std::optional<Cakisma::Kisi> kimlikKisi_;
  qint64 gosterimKusagi_ = -1;
  Numaralama::Yukleme kayitYuklemesi() const;
  bool kimseYok_ = false;  // nobody shown: he is not in the month and his number is another's
  QString perAdiSoyadi_;
  QString formAdi_;
  int hesapAyi_;
  int ayGun_, farkGun_;
  bool agiGvKontroluYapma_;
  QPointer<Personel::KisiGezgini> gezgin_;

  int gosterilenAy_ = 0;
  int personelTuru_ = 0;
  bool dblTorbaKadro_ = false;
  QString perGorev_, kimlikNo_, vergiNo_;
  bool yukleniyor_ = false;
  bool tutarDegisti_ = false, alanDegisti_ = false;
  std::optional<Sabitler::SabitBilgileri> sabit_;
  MGenel::AyAdlari adlar_;
  HesapSonuclari::Satirlar satirlar_;
  std::optional<HesapSonuclari::Kayit> onceki_;  // the result row the marks compare with
  bool sonucYuklendi_ = false;  // the month shown has a stored result row
  std::optional<HesapSonuclari::Kayit> personel_, oncekiPersonel_;
  // The person's row as shown: what the save of the fields compares and builds on.
  std::optional<Personel::PersonelGenel> yuklenenPersonel_;
  QHash<QString, int> ekOge_;  // list control -> position of the item holding a stored text no item has

  std::array<mvx::ui::NumberEdit*, HesapSonuclari::kKazancSayisi> Text1_{};
  std::array<QLabel*, HesapSonuclari::kKazancSayisi> Lbl_Tazminatlar_{};
  std::array<mvx::ui::NumberEdit*, HesapSonuclari::kKesintiSayisi> Text2_{};
  std::array<QLabel*, HesapSonuclari::kKesintiSayisi> Lbl_Kesintiler_{};
  std::array<mvx::ui::NumberEdit*, 6> Text3_{};
  std::array<QLabel*, 6> ICRA_{};
  std::array<mvx::ui::NumberEdit*, 7> Text5_{};
  std::array<mvx::ui::NumberEdit*, 10> Text6_{};
  std::array<QLabel*, 10> Label4_{};
  mvx::ui::NumberEdit *Text7_ = nullptr, *Text8_ = nullptr;
  QLabel *lbl666Ucret_ = nullptr, *lbl666Tazminat_ = nullptr;
  mvx::ui::NumberEdit *TXT_YILLIK_VERGI_MATRAHI_ = nullptr, *TXT_YILLIK_VERGI_MATRAHI_INDIRIMI_ = nullptr;
  QLabel *LblGelirlerToplami_ = nullptr, *LblKesintilerToplami_ = nullptr, *LblNetToplami_ = nullptr;
  QLabel *LblPerAdiSoyadi_ = nullptr, *Lbl_Ay_ = nullptr, *Lbl_Aciklama_ = nullptr, *lblDuzeltme_ = nullptr;
  QLabel* lblElleDuzeltme_ = nullptr;  // what typed amounts do not do, and what the italics mean
  QGroupBox *fraGelirSonuc_ = nullptr, *fraKesintiSonuc_ = nullptr, *fraPersonelGelir_ = nullptr,
            *fraPersonelKesinti_ = nullptr;
  QWidget *Frame3_ = nullptr, *Fra_Icra_ = nullptr, *Frame4_ = nullptr, *fraYabanciDil_ = nullptr;
  QPushButton *Cmd_Yab_ = nullptr, *Cmd_Icra_ = nullptr, *Cmd_Diger_Kes_ = nullptr;
  QPushButton *Cmd_On_Per_ = nullptr, *Cmd_Sonra_Per_ = nullptr, *Cmd_On_Ay_ = nullptr, *Cmd_Son_Ay_ = nullptr;
  QPushButton *Cmd_Hesap_ = nullptr, *CmdPrint_ = nullptr, *Cmd_Save_ = nullptr, *Cmd_Icra_Detail_ = nullptr,
              *Cmd_Hsp_Parametre_ = nullptr, *Cmd_Exit_ = nullptr, *Cmd_Yabanci_Dil_ = nullptr;
  QHash<QString, QWidget*> alanlar_;  // personnel controls by name
  QCheckBox* chkAileYardim_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
