#pragma once
// "TOLVEK.NET'TEN GELEN BİLGİLERLE SİSTEMDEKİ BİLGİLERİN KARŞILAŞTIRILMASI": the staged
// institutions that differ from their payroll databases, the differing persons of the selected
// one, the changed items of the selected person, and the change list over all of them. The listing
// and the change list run on a thread of their own; a browsed institution's period is this
// screen's own value, on a connection of its own, handed to what it reads and to the result screen
// it opens: the program's working period never changes here, so a screen open beside this one
// keeps saving into its own institution. The program's all-institution mode is set while it is
// open.

#include <QDialog>
#include <optional>

#include "common/Donem.h"
#include "exchange/WebKontrol.h"
#include "platform/db/Database.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QLabel;
class QListWidget;
class QPushButton;
namespace mvx::grid {
class GridView;
}
namespace HesapEkrani {
class HesapCalistirici;
class IlerlemeCercevesi;
}  // namespace HesapEkrani

class frmInternetPersonelKontrol : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmInternetPersonelKontrol");
  static inline const QString kBaslik =
      QStringLiteral("TOLVEK.NET'TEN GELEN BİLGİLERLE SİSTEMDEKİ BİLGİLERİN KARŞILAŞTIRILMASI");
  // Institution grid: number, name, person count difference, MEB code, the service's id.
  static constexpr int kNo = 1, kAdi = 2, kFark = 3, kMeb = 4, kKurumId = 5;
  // Person grid: payroll number (empty for a new appointment), name, the staged person id.
  static constexpr int kPerNo = 1, kPerAd = 2, kPerId = 3;

  explicit frmInternetPersonelKontrol(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmInternetPersonelKontrol() override;

  // Lists the differing institutions (on the worker); then the first is loaded.
  void KurumListesiniDoldur();
  void PersonelListesiniDoldur(int satir);
  void FarklariGoster(int satir);
  void SonucEkraniAc(int satir);
  // "Değişen Bilgiler Listesi".
  void Command1_Click();
  void bekle();

  mvx::grid::GridView* vspKurumlar() const { return vspKurumlar_; }
  mvx::grid::GridView* vspPersonel() const { return vspPersonel_; }
  QListWidget* lstFarklar() const { return lstFarklar_; }
  QLabel* lblDurum() const { return lblDurum_; }
  const mvx::grid::Sheet& vspBilgi() const { return bilgi_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Drops the browsed institution's period and closes its connection.
  void gezintiyiBirak();
  // The row of the institution whose persons are listed, 0 when none.
  int yukluSatir() const;
  // The status line: the institutions left out for their MEB code, and the persons listed without
  // a payroll row, who are entered on the personnel form (the import writes no person).
  void durumuYaz(bool yeniAtamaVar);

  EkranHaklari haklar_;
  Donem secili_;
  bool eskiTopluKurumModu_;
  bool ilkGosterim_ = true;
  // The staged id of the institution whose persons are listed; its row moves when the grid is
  // sorted.
  qint64 yukluKurumId_ = 0;
  std::optional<Donem> gezinti_;  // the period of the institution whose persons are listed
  mvx::db::Database staging_;
  WebBordro::KodTablolari kodlar_;
  QString mebNotu_;
  mvx::grid::Sheet bilgi_;
  mvx::grid::GridView *vspKurumlar_, *vspPersonel_;
  QListWidget* lstFarklar_;
  QLabel* lblDurum_;
  QPushButton *Command1_, *Cmd_Cikis_;
  HesapEkrani::IlerlemeCercevesi* ilerleme_;
  HesapEkrani::HesapCalistirici* calistirici_;
};
