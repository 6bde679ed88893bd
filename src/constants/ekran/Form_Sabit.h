#pragma once
// The constants editor "SABİT BİLGİLER": one institution's constants of one month index (1..12
// calendar months, 13..22 difference periods) of the open payroll database, over seven tabs, with
// its month menu, the save, the delete of the month, the copies to other months and to other
// institutions and the default loaders.
//
// The entry fields come from one table (SabitEkranAlanlari.h) used both to read and to save, so
// the save writes exactly the columns the screen shows. The grids of the tabs are the components
// of constants/izgara. The screen keeps the rights it was opened with; every change (save,
// delete, copies, defaults) tests the write right.

#include <QDialog>
#include <optional>
#include <QHash>
#include <QList>
#include <array>

#include "common/Metinler.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitKaydet.h"
#include "constants/SabitKodlamalari.h"
#include "shell/Haklar.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
namespace SabitEkran {
struct Alan;
}
namespace SabitIzgara {
class GostergeTablosuPaneli;
class OnayBaslikPaneli;
class UnvanTazminatPaneli;
class GelirVergisiIzgarasi;
class LojmanTazminatIzgarasi;
class EmekliTazminatIzgarasi;
class OzelKesintiIzgarasi;
class DigerKesintiIzgarasi;
class SozlesmeYilIzgarasi;
class SendikaAylariIzgarasi;
class KefaletIzgarasi;
class SabitIzgarasi;
class KurumAktarmaPaneli;
}  // namespace SabitIzgara

class Form_Sabit : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kBaslik = QStringLiteral("SABİT BİLGİLER");
  static inline const QString kYetkiBasligi = Module_Ortak::ProgramAdi();

  // Builds the screen and reads the active month (durum().AktifAy) into it.
  explicit Form_Sabit(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Form_Sabit() override;

  // Reads month `ay` of the open payroll database into the screen (the active month is not
  // changed). A month without constants shows an empty screen.
  void SabitBilgileriOku(int ay);
  // The save of the shown month ("Ka&yıt (F2)"): write right, the reminder, the month's row and
  // tables in one transaction. True when saved.
  bool KAYITET();
  // "Ay Değiştir": reads `ay` (1..22) and makes it the program's working month.
  void AyDegistir(int ay);
  // The month was changed by another window: the form shows the new month.
  Q_INVOKABLE void AyDegisti();
  // "&Sabit Bilgileri İptal Et": asks, then deletes the month's Sabit_Bilgiler row.
  bool SabitBilgileriIptalEt();
  // "Varsayılanları Yükle": the default loader of the tab in front.
  void VarsayilanlariAktar();
  // "Sabit Bilgi Aktarma" > "Diğer Aylara" / "Diğer Kurumlara": open the copy panels.
  void DigerAylaraAc();
  void DigerKurumlaraAc();
  // "&AKTAR" of the month panel: asks, copies the screen into the ticked months and shows the
  // per-month report. The report of the last copy is kept.
  bool AylaraAktar();
  // "&AKTAR" of the institution panel: asks, copies the stored constants into the ticked
  // institutions and shows the per-institution report.
  bool KurumlaraAktar();
  const Sabitler::AktarimRaporu& sonAktarimRaporu() const { return sonRapor_; }

  // The exit ("Çı&kış (ESC)", Esc): the question when there are unsaved changes.
  void Cikis();

  bool degisti() const;
  bool mesgul() const { return mesgul_; }
  int gosterilenAy() const { return ay_; }

 protected:
  void changeEvent(QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void olustur();
  void sekmeKur(int sekme, QWidget* sayfa);
  void panelEkle(QWidget* sayfa, const QString& panel, QWidget* izgara);
  QList<QVBoxLayout*> panelleriKur(QWidget* sayfa, QGridLayout* duzen, int satir, const QList<QStringList>& sutunlar);
  QGroupBox* cerceve(QWidget* sayfa, const QString& panel) const;
  void alanlariYerlestir(const QString& panel, QGridLayout* duzen);
  QWidget* alanKontrolu(const SabitEkran::Alan& alan);
  QFrame* katmanPaneli(const QString& baslik, bool kapatilir = true);
  void katmaniGoster(QFrame* panel, const QWidget* dugme = nullptr);
  void menuKur(QMenuBar* menu);
  void aylarPaneliKur();
  void kurumlarPaneliKur();
  void aciklamaPaneliKur();
  void alanKurallariniBagla();
  void ayiOku(int ay);
  void donemNesneleriniYenile();
  QGroupBox* hesapParametreleriKur(QWidget* sekme);
  QPushButton* ekranDugmesi(const QString& baslik, const QString& formAdi, QWidget* sahip);

  void Temizle();
  void Spreads_Clean();
  void CsgbIsKollariDoldur();
  void ButonAktif();
  void ButonPasif();
  void KayitPasif();
  void DegisiklikVar();
  bool yazmaHakkiVar();
  bool alanlariDenetle();
  Sabitler::IsyeriSicilNo sicilNo() const;  // the workplace number's seven boxes as typed
  Sabitler::AySabitleri ekranVerisi() const;
  void degisenleriAyir(Sabitler::AySabitleri& d) const;  // a save writes what the user changed
  // When the save would delete persons' special deductions (a kind taken out of the grid), says
  // how many of which kinds in the month and asks; false: nothing is to be saved.
  bool ozelKesintiSilmeOnayi();
  void KurumAdiGuncelle();
  void baslikYaz();
  void ayMenusunuIsaretle(int ay);
  void kismiZamanliUcretHesapla();
  // The note and the colours that show which yearly values of the month (as stored) are empty.
  void bosYillikDegerleriGoster();
  // Records the officer's confirmation of the month's coefficients carried from the half-year
  // before, after asking.
  void katsayilariOnayla();
  // The entry field of a Sabit_Bilgiler column; nullptr when the screen shows none.
  QWidget* sutunAlani(const char* sutun) const;

  QString metin(const QString& kontrol) const;
  void metinYaz(const QString& kontrol, const QString& deger);

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QHash<QString, QWidget*> alanlar_;  // entry fields by control name
  QComboBox* CMB_CSGB_IsKolu = nullptr;
  QLabel* lblSgkIpucu_ = nullptr;
  QLabel* lblAsgariUcret_ = nullptr;
  QLabel* lblNetAsgari_ = nullptr;
  QLabel* lblBosYillik_ = nullptr;  // "lblBosYillikDegerler": the month's empty yearly values
  QPushButton* cmdKatsayiOnayla_ = nullptr;  // "cmdKatsayilariOnayla": carried coefficients confirmed
  QList<Sabitler::DevredilenKatsayi> devredilenKatsayilar_;  // what the note names
  QString engelNotu_;  // the note's sentences when the runs refuse the month (shown red), else empty

  QPushButton* cmdVarsayilanlariAktar = nullptr;
  QPushButton* cmdIptal = nullptr;
  QPushButton* cmdCikis_ = nullptr;  // "Çı&kış (ESC)"
  QPushButton* cmdKayit_ = nullptr;  // "Ka&yıt (F2)"

  QFrame* fraEmekli_ = nullptr;
  QFrame* fraDiger_ = nullptr;
  QFrame* fraSgkOranlari_ = nullptr;
  QFrame* fraAciklama_ = nullptr;
  QFrame* fraGizli_ = nullptr;

  // "Hangi Aylar"
  QFrame* fraAylar_ = nullptr;
  std::array<QCheckBox*, 22> aySecimleri_{};
  QCheckBox* chkButunAylar_ = nullptr;
  QProgressBar* prgAylar_ = nullptr;
  // "Diğer Kurumlara Bilgi Aktarma"
  QFrame* fraKurumlar_ = nullptr;
  SabitIzgara::KurumAktarmaPaneli* kurumlar_ = nullptr;

  std::array<QAction*, 22> mnuAy_{};

  SabitIzgara::GostergeTablosuPaneli* gosterge_ = nullptr;
  SabitIzgara::UnvanTazminatPaneli* tazminat_ = nullptr;
  SabitIzgara::OnayBaslikPaneli* onay_ = nullptr;
  SabitIzgara::GelirVergisiIzgarasi* SpGelirVergisi = nullptr;
  SabitIzgara::LojmanTazminatIzgarasi* SpLojmanTazminati = nullptr;
  SabitIzgara::EmekliTazminatIzgarasi* vaEmekliTazminatOran = nullptr;
  SabitIzgara::OzelKesintiIzgarasi* Sp_Ozel_Kesintiler = nullptr;
  SabitIzgara::DigerKesintiIzgarasi* Sp_Diger_Kesintiler = nullptr;
  SabitIzgara::SozlesmeYilIzgarasi* vspSozlesmeliYil = nullptr;
  SabitIzgara::SendikaAylariIzgarasi* SPR_SENDIKA_YARDIM_AYLARI = nullptr;
  SabitIzgara::KefaletIzgarasi* Sp_Kefalet = nullptr;
  QFrame* fraKefalet_ = nullptr;
  QList<SabitIzgara::SabitIzgarasi*> izgaralar_;  // the grids whose edits mark the screen changed

  int ay_ = 0;                       // the month shown
  // What a save could write, as stored when the month was loaded, to see at the save whether
  // another user changed what it writes meanwhile.
  std::optional<Sabitler::AyGorunumu> yuklenen_;
  bool mesgul_ = false;              // a load or a save runs: its own writes are no edits
  bool henuzEtkinlesmedi_ = true;    // until the first activation
  bool kurumAdiDegisti_ = false;
  Sabitler::AktarimRaporu sonRapor_;
};
