#include "constants/tanimlar/frmGorevDefault.h"

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/HataKutusu.h"
#include "common/VeritabaniAc.h"
#include "constants/GorevTanimlari.h"
#include "constants/SablonOkuma.h"
#include "constants/UnvanDosyasi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

frmGorevDefault::frmGorevDefault(bool yazmaHakki, QWidget* parent)
    : frmGorevDefault(durum().donem, yazmaHakki, parent) {}

frmGorevDefault::frmGorevDefault(const Donem& donem, bool yazmaHakki, QWidget* parent)
    : QDialog(parent), donem_(donem), yazmaHakki_(yazmaHakki) {
  setObjectName(QStringLiteral("frmGorevDefault"));
  setWindowTitle(QStringLiteral("GÖREV VE TAZMİNAT TANIMLARI YÜKLEME"));

  auto* fra = new QGroupBox(this);
  fra->setObjectName(QStringLiteral("Fra_Gorev"));
  auto* fraKutu = new QVBoxLayout(fra);
  grid_ = new GridView(fra);
  grid_->setObjectName(QStringLiteral("Sp_Kurum_Turu"));
  Sheet& s = grid_->sheet();
  s.setMaxCols(3);
  s.setMaxRows(SabitTanimlar::kKurumTuruSayisi);
  s.setTexts(0, 1, {QStringLiteral("Seç"), QStringLiteral("Kod"), QStringLiteral("Kurum Türü")});
  s.setFormat(CellRange::column(1), CellFormat::check());
  s.setLocked(CellRange::columns(2, 3), true);
  for (int r = 1; r <= SabitTanimlar::kKurumTuruSayisi; ++r) {
    const auto& tur = SabitTanimlar::kKurumTurleri[r - 1];
    s.setTexts(r, 2, {QString::fromLatin1(tur.kod), QString::fromUtf8(tur.ad)});
    s.setTicked(r, 1, false);
  }
  fraKutu->addWidget(grid_);
  // The kinds are kinds of school: an institution of another kind (a directorate) finds none.
  auto* not_ = new QLabel(kTurYokNotu, fra);
  not_->setObjectName(QStringLiteral("lblTurYok"));
  not_->setWordWrap(true);
  fraKutu->addWidget(not_);
  chkSil_ = new QCheckBox(QStringLiteral("Daha Önce Tanımlı Olan Görevler İptal Edilsin mi?"), fra);
  chkSil_->setObjectName(QStringLiteral("Chk_Sil"));
  fraKutu->addWidget(chkSil_);

  auto* tamam = new QPushButton(QStringLiteral("TAMAM"), this);
  tamam->setObjectName(QStringLiteral("Cmd_Tamam"));
  auto* cikis = new QPushButton(QStringLiteral("&Çıkış (ESC)"), this);
  cikis->setObjectName(QStringLiteral("CmdCikis"));
  for (QPushButton* b : {tamam, cikis}) b->setAutoDefault(false);
  connect(tamam, &QPushButton::clicked, this, [this] {
    // A refusal (nothing ticked, nothing to load) leaves the screen open to mend it.
    if (Unvan_Tanimlamalari_Aktar()) accept();
  });
  connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(fra, 1);
  ana->addLayout(dugmeler);
  resize(520, 320);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(yazmaHakki_);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  davranis_->centerOverMainWindow();
}

frmGorevDefault::~frmGorevDefault() = default;

QSet<int> frmGorevDefault::secilenTurler() const {
  QSet<int> turler;
  for (int r = 1; r <= SabitTanimlar::kKurumTuruSayisi; ++r)
    if (grid_->sheet().isTicked(r, 1)) turler.insert(r);
  return turler;
}

bool frmGorevDefault::Unvan_Tanimlamalari_Aktar() {
  if (!davranis_->requireWriteRight()) return false;
  const QString baslik = QStringLiteral("Varsayılan Yükle");
  // What there is to load is known before anything is asked: nothing to load is said once.
  if (secilenTurler().isEmpty()) {
    ui::info(QStringLiteral("Yüklenecek görevlerin kurum türünü bu ekranın \"Seç\" sütununda işaretleyiniz."), baslik, this);
    return false;
  }
  // The file is read and checked before anything changes.
  SabitTanimlar::UnvanDosyasi dosya;
  try {
    ui::BusyCursor bekle;
    // The one delivered with the program (like the templates); the program folder's name only
    // for the message when there is none: a file of that name there is another user's, never read.
    const QString ad = QString::fromLatin1(SabitTanimlar::kUnvanDosyaAdi);
    const std::optional<QString> yol = genelmodule::SablonBul(ad);
    if (!yol)
      throw std::runtime_error(QStringLiteral("Varsayılan görev dosyası bulunamadı:\n%1")
                                   .arg(QDir(donem_.ProgramYolu).filePath(ad))
                                   .toStdString());
    dosya = SabitTanimlar::UnvanDosyasiniOku(*yol, secilenTurler());
  } catch (const std::exception& e) {
    ui::warning(SabitTanimlar::SablonHatasiMetni(e), baslik, this);
    return false;
  }
  if (dosya.satirlar.isEmpty()) {
    QString metin = QStringLiteral("Hazır görev listesinde işaretlenen kurum türlerine ait görev bulunamadı; yüklenecek bir şey yok.");
    if (!dosya.uyarilar.isEmpty()) metin += QStringLiteral("\nOkunamayan satırlar:\n") + dosya.uyarilar.join(u'\n');
    ui::info(metin, baslik, this);
    return false;
  }
  const QString grupMetni = donem_.GorevGrubu.trimmed();
  const int grup = SabitTanimlar::GorevGrubuNo(grupMetni);
  // One question: the duty titles are not the institution's own, every institution of the group
  // shares them.
  if (!ui::askYesNo(QStringLiteral("Yüklemek istediğinizden emin misiniz?\n\nGörev tanımları, %1 numaralı görev "
                                   "grubundaki bütün kurumlarca ortak kullanılır; yükleme bu gruptaki bütün kurumların "
                                   "görev tanımlarını değiştirecektir.")
                        .arg(grup),
                    baslik, ui::Answer::No, this))
    return false;

  ui::BusyCursor bekle;
  if (!dosya.uyarilar.isEmpty()) {
    ui::setDefaultArrow();
    ui::warning(QStringLiteral("%1 dosyasında okunamayan satırlar atlandı:\n%2")
                    .arg(QString::fromLatin1(SabitTanimlar::kUnvanDosyaAdi), dosya.uyarilar.join(u'\n')),
                baslik, this);
  }
  try {
    SabitTanimlar::UnvanTanimlamalariniYaz(donem_.BordroDb, donem_.SabitDb, donem_.Ay, grup, dosya,
                                           chkSil_->isChecked());
  } catch (const mvx::db::DbError& e) {
    ui::setDefaultArrow();
    Module_Ortak::GenelHata(e, QStringLiteral("General:Unvan_Tanimlamalari_Aktar"), true);
    return false;
  } catch (const std::exception& e) {  // the template BORDRO.MDX is missing: nothing changed
    ui::setDefaultArrow();
    ui::warning(SabitTanimlar::SablonHatasiMetni(e), QStringLiteral("Varsayılan Yükle"), this);
    return false;
  }
  ui::setDefaultArrow();
  return true;
}
