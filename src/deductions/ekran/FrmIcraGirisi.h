#pragma once
// "PERSONEL İCRA BİLGİLERİ DETAYI": one person's garnishment and alimony files of one month, the
// month its opener gives (the personnel forms their month, the results window the month it
// shows): loaded, deleted and saved for that month.
//
// The garnishment grid vaIcra shows each file with what the month's payments deducted for its
// slot ("Bu Ay Kesilen", worked out again whenever a tick, a total or a paid amount changes) and
// what remains; the alimony grid vaNafaka each alimony file. Every grid edit counts as a change:
// leaving the window, or moving to another person, with unsaved edits asks the save question. A
// ratio must read as "1/4" (refused otherwise, the cell going back), an amount in the regional
// form; an IBAN loses its blanks. "Ka&yıt" (with the write right) stores both grids in one unit
// of work, rows with nothing typed left out, and hands the new sums to the opener. The delete
// buttons (with the write right and after their question) delete the ticked stored files by
// their number and leave the other rows, and their unsaved edits, on the screen.
//
// The frame "İcra Kesinti Bilgileri" is a calculator of instalments and monthly amounts for one
// file: nothing is loaded into it or saved from it.

#include <QDialog>
#include <QPointer>
#include <optional>

#include "constants/izgara/SabitIzgarasi.h"
#include "deductions/IcraDosyalari.h"
#include "shell/Haklar.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace Personel {
class KisiGezgini;
}
namespace mvx::ui {
class AmountEdit;
class FormBehavior;
class IntegerEdit;
}  // namespace mvx::ui

// A grid of files: the garnishment grid (15 columns) or the alimony grid (7 columns).
class IcraIzgarasi : public SabitIzgara::SabitIzgarasi {
  Q_OBJECT
 public:
  IcraIzgarasi(const EkranHaklari& haklar, bool icra, QWidget* parent = nullptr);

  bool icra() const { return icra_; }
  // Fills the rows with the files (the grid's shown values become its stored ones).
  void doldur(const QList<Icra::Dosya>& dosyalar, const Icra::Tutarlar& buAy);
  // An empty row at the end ("TR" in the garnishment grid's column 13); its number.
  int satirEkle();
  // The rows as files, in grid order (a row added here has file number 0).
  QList<Icra::Dosya> dosyalar() const;
  // "Bu Ay Kesilen" of each garnishment row (none without a slot).
  QList<std::optional<Para>> buAyKesilenler() const;
  // The ticked rows (1-based).
  QList<int> isaretliSatirlar() const;
  int dosyaNo(int satir) const { return satir >= 1 && satir <= nolar_.size() ? nolar_.at(satir - 1) : 0; }
  // Removes rows (1-based), keeping every other row and what is typed in it.
  void satirlariSil(QList<int> satirlar);
  // Works out the slots and "Bu Ay Kesilen" and "Kalan" of the garnishment rows again.
  void hesapla();

 signals:
  void hesaplandi();

 protected:
  bool hucreKabulEdildi(int sutun, int satir) override;

 private:
  bool icra_;
  QList<int> nolar_;       // Per_Icra_No of each row, 0 for a row not stored
  Icra::Tutarlar buAy_{};  // the month's deductions by slot
};

class FrmIcraGirisi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("PERSONEL İCRA BİLGİLERİ DETAYI");
  static inline const QString kIcraDaireleri = QStringLiteral("Frm_IcraDairesi_Tanimlama");
  static inline const QString kAciklama = QStringLiteral(
      "\"Kesilecek Oranı\" veya \"Kesilecek Aylık Tutarı\" giriniz. Maaş hesabında önce Maaştan Kesilecek Orana "
      "bakılır ve bu oran uygulanır. Burada değer yoksa Kesilecek Aylık Tutar maaşta icra kesintisi olarak alınır.");

  // `acan`: the opener, told the new sums after a save (its IcraDegerleriniAl(nafaka, icra,
  // toplam, odenen) when it has one); `gezgin`: the person list of the previous and next buttons.
  FrmIcraGirisi(const EkranHaklari& haklar, int personelNo, int ay, QObject* acan, Personel::KisiGezgini* gezgin,
                QWidget* parent = nullptr);

  int Personel_No() const { return personelNo_; }
  int Ay() const { return ay_; }
  IcraIzgarasi* vaIcra() const { return vaIcra_; }
  IcraIzgarasi* vaNafaka() const { return vaNafaka_; }

  // Loads the person's files of the month.
  void Personel_Bilgileri_Getir();
  // "Ka&yıt"; false when nothing was saved.
  bool Kaydet();
  // The delete buttons (garnishment or alimony grid).
  void SeciliDosyalariSil(bool icra);
  // "&Liste Al": the personal list of what the grids show.
  void ListeAl();
  void Onceki();
  void Sonraki();
  // "İcra &Daireleri": the enforcement offices' list (greyed while no screen is registered).
  void IcraDaireleri();
  // The totals boxes from the grids.
  void toplamlariYaz();

 signals:
  // After a save: the sums written into the person's month row.
  void kaydedildi(const Icra::Toplamlar& toplamlar);

 private:
  QWidget* icraSekmesi();
  QWidget* nafakaSekmesi();
  QWidget* hesapCercevesi();
  // Shows the alimony frame while the person has an alimony file (or a frame stored).
  void nafakaPaneliniGoster();
  void hesaplayiciyiBagla();
  bool gec();

  EkranHaklari haklar_;
  int personelNo_;
  int ay_;
  QPointer<QObject> acan_;
  QPointer<Personel::KisiGezgini> gezgin_;
  QString adSoyad_, tcKimlikNo_;
  Icra::Saklanan saklanan_;  // what the save writes, as loaded
  IcraIzgarasi* vaIcra_ = nullptr;
  IcraIzgarasi* vaNafaka_ = nullptr;
  QTabWidget* sekmeler_ = nullptr;
  mvx::ui::AmountEdit* txtToplamOdenen_ = nullptr;
  mvx::ui::AmountEdit* txtBuAyKesilenMiktar_ = nullptr;
  mvx::ui::AmountEdit* txtToplamMiktar0_ = nullptr;
  mvx::ui::AmountEdit* txtToplamMiktar1_ = nullptr;
  QLineEdit *txtNafakaDaireKodu_ = nullptr, *txtNafakaDairesi_ = nullptr, *txtNafakaDosyaNo_ = nullptr,
            *txtNafakaKarsiSaymanlikNo_ = nullptr;
  mvx::ui::AmountEdit* MaskNafakaTutari_ = nullptr;
  QGroupBox* nafakaPaneli_ = nullptr;
  // The calculator.
  mvx::ui::AmountEdit* txtToplamIcraTutari_ = nullptr;
  mvx::ui::IntegerEdit *txtKesilecekOran1_ = nullptr, *txtKesilecekOran2_ = nullptr, *txtTaksitSayisi_ = nullptr;
  mvx::ui::AmountEdit* txtKesilecekAylikTutar_ = nullptr;
  QPushButton *Cmd_Previous_ = nullptr, *Cmd_Next_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
