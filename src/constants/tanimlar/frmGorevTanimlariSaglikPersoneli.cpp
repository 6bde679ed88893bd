#include "constants/tanimlar/frmGorevTanimlariSaglikPersoneli.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "constants/GorevTanimlari.h"
#include "constants/SablonOkuma.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

namespace {
enum SaglikSutunu { kSaglikKod = 1, kSaglikTanim, kSaglikTutar, kSaglikSec };
}

frmGorevTanimlariSaglikPersoneli::frmGorevTanimlariSaglikPersoneli(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmGorevTanimlariSaglikPersoneli"));
  setWindowTitle(QStringLiteral("Görev Tanımlamaları Sağlık Personeli"));

  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("vspGorevler"));
  Sheet& s = grid_->sheet();
  s.setMaxCols(kSaglikSec);
  s.setTexts(0, 1, {QStringLiteral("Görev Kodu"), QStringLiteral("Görev Tanımı"), QStringLiteral("Sözleşme Tutarı (Diğer)"),
                    QStringLiteral("Seç")});
  s.setFormat(CellRange::column(kSaglikTanim), CellFormat::edit(30));
  s.setFormat(CellRange::column(kSaglikTutar), CellFormat::number(2, 0, 0, false));
  s.setFormat(CellRange::column(kSaglikSec), CellFormat::check());
  s.setColHidden(kSaglikKod, true);

  const auto dugme = [this](QWidget* sahip, const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, sahip);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
  };
  auto* isaret = new QGroupBox(this);
  isaret->setObjectName(QStringLiteral("fraIsaret"));
  auto* isaretKutu = new QHBoxLayout(isaret);
  auto* isaretli = dugme(isaret, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  auto* isaretsiz = dugme(isaret, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  isaretKutu->addWidget(isaretli);
  isaretKutu->addWidget(isaretsiz);
  auto* kayit = dugme(this, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* cikis = dugme(this, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  connect(isaretli, &QPushButton::clicked, this, [this] { TumunuIsaretle(true); });
  connect(isaretsiz, &QPushButton::clicked, this, [this] { TumunuIsaretle(false); });
  connect(kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);

  auto* alt = new QHBoxLayout;
  alt->addWidget(isaret);
  alt->addStretch();
  alt->addWidget(kayit);
  alt->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(grid_, 1);
  ana->addLayout(alt);
  resize(640, 520);

  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  vspGorevleriYaz();
  KayitliGorevleriKilitle();
}

frmGorevTanimlariSaglikPersoneli::~frmGorevTanimlariSaglikPersoneli() = default;

bool frmGorevTanimlariSaglikPersoneli::event(QEvent* olay) {
  if (olay->type() == QEvent::WindowActivate) KayitliGorevleriKilitle();
  return QDialog::event(olay);
}

void frmGorevTanimlariSaglikPersoneli::vspGorevleriYaz() {
  Sheet& s = grid_->sheet();
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  for (const auto& g : SabitTanimlar::KayitliGorevleriOku(durum().SabitDb)) {
    const int r = s.appendRow();
    s.setText(r, kSaglikTanim, g.gorevKodu);
    s.setNumber(r, kSaglikTutar, g.sozlesmeTutari);
  }
}

void frmGorevTanimlariSaglikPersoneli::KayitliGorevleriKilitle() {
  Sheet& s = grid_->sheet();
  Sheet::UpdateBatch toplu(s);
  for (int r = 1; r <= s.maxRows(); ++r) {
    const QString unvan = s.text(r, kSaglikTanim).trimmed();
    if (unvan.isEmpty() || !SabitTanimlar::GorevVarMi(durum().SabitDb, unvan)) continue;
    s.setLocked(CellRange::block(r, 1, r, kSaglikSec), true);
    s.setBackColor(CellRange::block(r, 1, r, kSaglikSec), QColor(255, 255, 215));
    s.setTicked(r, kSaglikSec, false);
  }
}

void frmGorevTanimlariSaglikPersoneli::TumunuIsaretle(bool isaretli) {
  Sheet& s = grid_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r) s.setTicked(r, kSaglikSec, isaretli);
}

bool frmGorevTanimlariSaglikPersoneli::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const Sheet& s = grid_->sheet();
  QList<SabitTanimlar::KayitliGorev> secilenler;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.isTicked(r, kSaglikSec)) secilenler.append({s.text(r, kSaglikTanim), s.number(r, kSaglikTutar)});
  try {
    SabitTanimlar::SecilenGorevleriKaydet(durum().SabitDb, SabitTanimlar::GorevGrubuNo(durum().AktifGorevGrubu),
                                          secilenler);
  } catch (const std::exception& e) {
    ui::error(SabitTanimlar::SablonHatasiMetni(e), {}, this);
    return false;
  }
  KayitliGorevleriKilitle();
  ui::info(QStringLiteral("Seçilen bilgileriniz kaydedilmiştir."), QStringLiteral("Bilgi"), this);
  return true;
}
