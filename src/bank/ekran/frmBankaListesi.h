#pragma once
// "BANKA LİSTESİ": the screen from which an institution pays its staff through the bank for the
// working month. The user picks the institution's bank, the personnel kind and the pay sources,
// ticks the persons, and with "Seçilen İşlemleri Başlat" prints the bank list and its institution
// summary, writes the bank's transfer file, or prepares an e-mail to the branch; "Öz.Kesinti
// Detaylı Liste" prints the detailed list; the bank buttons print the bank-specific lists and
// sheets.
//
// The rules are in Banka::BankaListesi (who is paid and how much) and the layouts; this form reads
// its controls into the options and shows what they give. Other screens may drive it hidden:
// set its controls (or liste().secenekler()), call Cmd_Print_Click(), read its grids.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "bank/BankaListesi.h"
#include "bank/BankaListesiIslemleri.h"
#include "bank/BankaRaporu.h"
#include "common/ekran/Komut.h"
#include "shell/Haklar.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeSecimBaglayici;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}  // namespace mvx::ui
namespace rpt {
class Report;
}

class frmBankaListesi : public QDialog {
  Q_OBJECT
 public:
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;
  // The form's list name (its approval ticks and page settings in ListeBilgileri).
  static inline const QString kListeAdi = QStringLiteral("frmBankaListesi");

  explicit frmBankaListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmBankaListesi() override;

  Banka::BankaListesi& liste() { return liste_; }
  // The work files of the chosen bank (txtBankaDosyaAdi, PDFFile, HalkExcelFile).
  const Banka::BankaDosyaYollari& yollar() const { return yollar_; }

  // "Seçilen İşlemleri Başlat".
  void Cmd_Print_Click();
  // "Öz.Kesinti Detaylı Liste".
  void Cmd_DetayListe_Click();
  // The bank-list grid from the controls: false (with a message) when it was refused.
  bool BilgiHazirla();
  // The values the layouts print: titles, headings, options, the chosen bank, the approvals.
  Banka::BankaListesiBaskisi BaslikTasi() const;

  // A caller that fills vspBilgi and vspKurumBilgi itself (the allowance payments): the next
  // start prints them with these amount headings instead of building the grids.
  void hazirSatirlarlaBaslat(const std::array<QString, 3>& basliklar);

  // How a layout is shown; the default is the modal preview window.
  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }
  // What "Onay Seçimi" opens (the approval selection of this form's list); greyed until set.
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);

  // The controls' values into the options (what a refill and a build use).
  void secenekleriOku();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void kontrolleriKur();
  void yukle();
  void personelDoldur();
  void doldur();
  void bankaDegisti();
  void bankaYollariniKur();
  void basligiKur();
  void turDegisti();
  void klasorSec();
  void baslat();
  // The transfer file of the file action (dialog, copy, control sheet); an e-mail's work file is
  // written by EpostaDosyalariniYaz. False when nothing was written (the user has been told why).
  bool dosyaYaz();
  void onizle(rpt::Report& rapor);
  // The TEB (teb) or Akbank sheet.
  void bankaTablosu(bool teb);
  void klasoruUyar();
  using OzelListeYapici =
      std::function<std::unique_ptr<rpt::Report>(const mvx::grid::Sheet&, const Banka::BankaListesiBaskisi&)>;
  // A bank-specific list: nothing unless the chosen bank has that code; the grid rebuilt, the
  // list shown when it has rows.
  void ozelListe(int bankaKodu, const OzelListeYapici& yap);
  bool bilgiMesajlari(const Banka::BilgiSonucu& sonuc);
  // False, after saying what is not chosen and where it is chosen, when no institution's bank is
  // chosen: nothing for a bank is made without its accounts.
  bool bankaSecili();

  EkranHaklari haklar_;
  Banka::BankaListesi liste_;
  Banka::EkDersBolumu ekDersBolumu_;
  Banka::BankaDosyaYollari yollar_;
  mvx::liste::OnayMetinleri onaylar_;
  Onizleyici onizleyici_;
  std::function<void(QWidget*)> onaySecimi_;
  Komutlar komutlar_{this};
  bool yukleniyor_ = true;
  bool hazirSatirlar_ = false;
  std::array<QString, 3> hazirBasliklar_;

  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::grid::GridView* vaSpread1_ = nullptr;
  mvx::liste::ListeSecimBaglayici* baglayici_ = nullptr;
  QGroupBox* fraIslemAyi_ = nullptr;
  std::array<QRadioButton*, 3> optIslemAyi_{};
  QCheckBox* chkIstenAyrilanlar_ = nullptr;
  QComboBox* cmbPersonelTuru_ = nullptr;
  QLineEdit* txtOdemeTuru_ = nullptr;
  mvx::ui::MaskedDateEdit* txtTarih_ = nullptr;
  QCheckBox *chkMaas_ = nullptr, *chkKistel_ = nullptr, *chkTerfi_ = nullptr, *chkEkDers_ = nullptr,
            *chkFazlaMesai_ = nullptr, *chkOgi_ = nullptr;
  QCheckBox* chkFark_ = nullptr;
  QListWidget* cmbFark_ = nullptr;
  QCheckBox *chkGizli_ = nullptr, *chkOzelKesinti_ = nullptr, *chkMutemet_ = nullptr;
  QListWidget* cmbOzelKesinti_ = nullptr;
  QComboBox* cmbBanka_ = nullptr;
  std::array<QRadioButton*, 6> siralama_{};
  QCheckBox *chkMaliye_ = nullptr, *chkOncekiDonem_ = nullptr;
  QCheckBox *chkListe_ = nullptr, *chkIcmal_ = nullptr, *chkFormat_ = nullptr;
  QRadioButton *optListe_ = nullptr, *optDisket_ = nullptr, *optEMail_ = nullptr;
  QLineEdit* txtDosyaDizini_ = nullptr;
  QPushButton *cmdEmail_ = nullptr, *cmdOnay_ = nullptr;
  QPushButton *cmdPrint_ = nullptr, *cmdDetayListe_ = nullptr;
  QGroupBox* frame4_ = nullptr;
};
