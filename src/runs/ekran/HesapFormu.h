#pragma once
// The frame of the one-institution run screens (normal, partial month, difference month and the
// difference set-up): the person grid, the items panel, the progress frame, the run on its own
// thread with the exit button reading "Durdur", the cancellation of the ticked persons' results,
// the results screen of a person and the screens opened by name. Each screen builds its own
// layout and fills the run's request.

#include <QDialog>
#include <functional>

#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "runs/HesapIptali.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "shell/EkranKaydi.h"

class QLayout;
class QPushButton;

namespace mvx::ui {
class FormBehavior;
}

namespace HesapEkrani {

class HesapFormu : public QDialog {
  Q_OBJECT
 public:
  ~HesapFormu() override;

  KisiSecimi* kisiler() const { return kisiler_; }
  KalemPaneli* kalemPaneli() const { return kalemler_; }
  IlerlemeCercevesi* ilerlemeCercevesi() const { return ilerleme_; }
  HesapCalistirici* calistirici() const { return calistirici_; }
  mvx::ui::FormBehavior* davranis() const { return davranis_; }
  // Waits until the run (or cancellation) in hand has ended and its closing messages were shown.
  void bekle();
  bool calisiyor() const;

 protected:
  HesapFormu(const EkranIstegi& istek, const QString& formAdi, const QString& baslik, Hesaplama::HesapTuru tur,
             const KisiSecimiAdlari& adlar, bool kurumCubugu = false, QWidget* parent = nullptr);

  // The screen's layout: the persons on the left (the grid over the range and tick frames), `sag`
  // (the screen's own column) on the right, the progress frame under both.
  void duzenKur(QLayout* sag);
  // The exit button, named and captioned by the screen; Esc presses it unless the items panel is
  // shown (then Esc closes the panel).
  QPushButton* cikisDugmesi(const QString& ad, const QString& yazi);
  // Makes the items panel; its main area is disabled while it is shown.
  void kalemPaneliYap(const QList<QWidget*>& anaAlan);

  // Asks before a run replaces result rows that hold corrections made on the results screen;
  // false when the user declined (or the marks could not be read).
  bool duzeltmeleriSor(const MaasHesabi::HesapIstegi& istek);
  // Starts a run of `istek` for the ticked persons (on a thread of its own, on connections of its
  // own), after asking about corrected rows it would replace; `once` runs on the run's period before the month is loaded (the difference set-up),
  // `hazirlandi` after it was loaded (the difference run records its period there); the report
  // follows in the closing box.
  void hesapBaslat(MaasHesabi::HesapIstegi istek, std::function<void(const Donem&)> hazirlandi = {},
                   std::function<void(const MaasHesabi::HesapRaporu&)> bitti = {},
                   std::function<void(const Donem&)> once = {});
  // The cancellation of the ticked persons' results: asks `soru` with the number of rows, deletes
  // on a thread of its own with the progress frame, and reports what was deleted after `bitis`.
  void iptalBaslat(const HesapIptali::Secim& secim, const QString& soru, const QString& bitis);
  // Opens the results screen for a row of the person grid with the month it shows.
  void sonucAc(int satir, const SonucIstegi& sablon);
  // True with the write right; otherwise the standard refusal was shown.
  bool yazmaHakki();

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  EkranHaklari haklar_;
  Hesaplama::HesapTuru tur_;
  Komutlar komutlar_;
  EkranAcici acici_;
  mvx::ui::FormBehavior* davranis_;
  KisiSecimi* kisiler_;
  KalemPaneli* kalemler_ = nullptr;
  IlerlemeCercevesi* ilerleme_;
  HesapCalistirici* calistirici_ = nullptr;
  QPushButton* cikis_ = nullptr;
};

// The texts of the run screens.
inline const QString kKutuBasligi = Module_Ortak::ProgramAdi();
inline const QString kSoruBasligi = QStringLiteral("Dikkat");
inline const QString kKisiSecilmedi = QStringLiteral("Hesap yapılacak personel seçmediniz.");
// The run asked of a month without persons: nothing to tick, and where persons are added.
inline const QString kPersonelYok = QStringLiteral(
    "Bu kurumun %1 ayında henüz kayıtlı personeli yok; hesaplanacak kimse bulunmuyor.\n"
    "Personeli \"Personel Bilgileri\" bölümündeki \"Personel Bilgi Girişi\" ekranından ekleyiniz.");
inline const QString kSabitYok = QStringLiteral(" ayının sabit bilgileri oluşturulmamış !");
// "Silme İşlemi Tamamlandı !" + line break + "Silinen Hesap Sayısı: " + n.
QString SilmeBitti(qint64 silinen, const QString& baslangic = QStringLiteral("Silme İşlemi Tamamlandı !"));
// The question of a cancellation with the number of rows it deletes.
QString SilmeSorusu(const QString& soru, qint64 silinecek);
// The same naming the ticked persons (as listed: "3 - ALİ KAYA"; the first 30, then how many more).
QString SilmeSorusu(const QString& soru, qint64 silinecek, const QStringList& kisiler);
// The end, naming the ticked persons passed over because their numbers moved.
QString SilmeBitti(qint64 silinen, const QString& baslangic, const QStringList& gecilenler);

}  // namespace HesapEkrani
