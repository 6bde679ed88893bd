#pragma once
// The screen "BANKALARA DOSYA FORMATI HAZIRLAMA": the transfer-file layout of one bank. The user
// chooses the bank, picks fields of the catalogue ("Bilgi Seçimi", the "*" of a row) into the
// record chosen by its tab, sets each item's width, fill character and direction, types the
// captions of the general fields, chooses the amount form and which records the file has, and
// saves. "&Standartları Yükle" replaces the chosen bank's layout by a standard layout of the
// template. The rules are those of bank/DesenTasarimi.h; this class only shows them.

#include <QDialog>
#include <array>

#include "bank/DesenTasarimi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QWidget;
class SecimPaneli;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Disket_Kayit_Deseni_Hazirlama : public QDialog {
  Q_OBJECT
 public:
  explicit Form_Disket_Kayit_Deseni_Hazirlama(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Form_Disket_Kayit_Deseni_Hazirlama() override;

  // "Banka Seç": the banks of the shared database, to choose the bank to edit.
  void BankaSecimiGoster();
  // "&Standartları Yükle": the template's banks, to take a standard layout.
  void StandartlariGoster();
  // "K&ayıt (F2)": true when stored.
  bool Kaydet();
  // "Formatı Temizle".
  void FormatiTemizle();
  // A click on the "*" of row `satir` of the pick list column `sutun` (4, 8, 12 or 16).
  void AlanEkle(int sutun, int satir);

  // The record grid of record `kayit` (Banka::DesenKaydi) and the one picks go into.
  mvx::grid::GridView& kayitGridi(int kayit) const { return *kayitlar_[size_t(kayit)]; }
  int hedef() const { return hedef_; }
  mvx::grid::GridView& secimListesi() const { return *bilgiler_; }
  SecimPaneli& bankaPaneli() const { return *panel_; }
  QTabWidget& sekmeler() const { return *sekmeler_; }
  // The rows of a record grid as the rules take them.
  QList<Banka::DesenSatiri> satirlar(int kayit) const;

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  enum class Kip { Duzenle, Standart };
  void olustur();
  QGroupBox* bankaCercevesi();
  QGroupBox* secimCercevesi();
  QGroupBox* formatCercevesi();
  mvx::grid::GridView* kayitGridiYap(int kayit, QWidget* sahip);
  void satirlariYaz(int kayit, const QList<Banka::DesenSatiri>& satirlar);
  void satirEkle(int kayit, const Banka::DesenSatiri& satir);
  void yonYaz(int kayit, int satir);
  void genelAlanlariYaz(const QMap<int, Banka::GenelAlan>& genel);
  QMap<int, Banka::GenelAlan> genelAlanlar() const;
  void kurumSecenegi();
  void sonucSecenegi();
  void secildi(const QStringList& satir);
  void deseniYukle();
  void siraAc(int kayit, int satir);
  void siraKapat(int kayit);
  int bankaNo() const;
  bool yazmaHakki();

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  QLineEdit* txtBankaKodu_ = nullptr;
  QLineEdit* txtBankaAdi_ = nullptr;
  QComboBox* cmbKurus_ = nullptr;
  QCheckBox* chkKurum_ = nullptr;
  QCheckBox* chkSonuc_ = nullptr;
  QGroupBox* fraBanka_ = nullptr;
  QGroupBox* fraSecenekler_ = nullptr;
  QGroupBox* fraFormat_ = nullptr;
  QWidget* fraButon_ = nullptr;
  mvx::grid::GridView* bilgiler_ = nullptr;
  QTabWidget* sekmeler_ = nullptr;
  std::array<mvx::grid::GridView*, Banka::kKayitSayisi> kayitlar_{};
  SecimPaneli* panel_ = nullptr;
  Kip kip_ = Kip::Duzenle;
  int hedef_ = Banka::PersonelKaydi;
  int siraSayaci_ = 1;
  // The ordinal cell opened by a double click: its grid and row, and the number it held.
  int acikSiraKaydi_ = -1;
  int acikSiraSatiri_ = 0;
  QString eskiSira_;
};
