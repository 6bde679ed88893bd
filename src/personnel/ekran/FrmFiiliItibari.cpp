#include "personnel/ekran/FrmFiiliItibari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;

namespace {
constexpr int kSutunSayisi = 8;
const char* const kItibarBasliklari[] = {"Sıra No",
                                  "Adı Soyadı",
                                  "Fiili Hizmet Süresi Ay",
                                  "Fiili Hizmet Süresi Gün",
                                  "Fiili Hizmet Miktarı",
                                  "İtibari Hizmet Süresi Ay",
                                  "İtibari Hizmet Süresi Gün",
                                  "İtibari Hizmet Miktarı"};

QString bosSifir(int n) { return n == 0 ? QString() : QString::number(n); }
}  // namespace

FrmFiiliItibari::FrmFiiliItibari(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("FrmFiiliItibari"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("FİİLİ / İTİBARİ HİZMET ZAMMI")));
  Sp_Fiili_Itibari_ = new GridView(this);
  Sp_Fiili_Itibari_->setObjectName(QStringLiteral("Sp_Fiili_Itibari"));
  auto* cmdSave = new QPushButton(QStringLiteral("Ka&yıt"), this);
  cmdSave->setObjectName(QStringLiteral("Cmd_Save"));
  auto* cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
  cmdCikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {cmdSave, cmdCikis}) b->setAutoDefault(false);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(cmdSave);
  dugmeler->addWidget(cmdCikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(Sp_Fiili_Itibari_, 1);
  ana->addLayout(dugmeler);

  auto& s = Sp_Fiili_Itibari_->sheet();
  s.setMaxCols(kSutunSayisi);
  for (int c = 1; c <= kSutunSayisi; ++c) s.setText(0, c, QString::fromUtf8(kItibarBasliklari[c - 1]));
  s.setFormat(CellRange::column(1), CellFormat::integer());
  s.setFormat(CellRange::column(2), CellFormat::edit());
  for (int c : {3, 6}) s.setFormat(CellRange::column(c), CellFormat::integer(0, 12));
  for (int c : {4, 7}) s.setFormat(CellRange::column(c), CellFormat::integer(0, 31));
  for (int c : {5, 8}) s.setFormat(CellRange::column(c), CellFormat::number(2, 0, 999999999999.99, true));
  s.setColWidth(2, 28);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->setSaveQuestion({QStringLiteral("Değişiklikler kayıt edilsin mi?"), QString(), mvx::ui::Icon::Question,
                              mvx::ui::Buttons::YesNoCancel, mvx::ui::Answer::Yes});
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->setEscapeHandler([this] { close(); });
  connect(Sp_Fiili_Itibari_, &GridView::cellChanged, davranis_, &mvx::ui::FormBehavior::markChanged);
  connect(cmdSave, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
  Komut::Calistir(QStringLiteral("FrmFiiliItibari:Form_Load"), [this] { Yukle(); },
                  Komut::HataDavranisi::DevamEdilebilir, this);
  setWindowState(Qt::WindowMaximized);
}

void FrmFiiliItibari::Yukle() {
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  satirlar_ = Personel::FiiliItibariOku(durum().donem, &yukleme_);
  auto& s = Sp_Fiili_Itibari_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  s.setMaxRows(int(satirlar_.size()));
  for (int i = 0; i < satirlar_.size(); ++i) {
    const Personel::FiiliItibari& f = satirlar_.at(i);
    const int r = i + 1;
    s.setInteger(r, 1, f.siraNo);
    s.setText(r, 2, f.adSoyad);
    s.setText(r, 3, bosSifir(f.fiiliAy));
    s.setText(r, 4, bosSifir(f.fiiliGun));
    s.setText(r, 5, f.fiiliTutar.isZero() ? QString() : f.fiiliTutar.toRegionalText(2, false));
    s.setText(r, 6, bosSifir(f.itibariAy));
    s.setText(r, 7, bosSifir(f.itibariGun));
    s.setText(r, 8, f.itibariTutar.isZero() ? QString() : f.itibariTutar.toRegionalText(2, false));
  }
  s.setLocked(CellRange::columns(1, 2), true);
  davranis_->setChanged(false);
}

QList<Personel::FiiliItibari> FrmFiiliItibari::Satirlar() const {
  QList<Personel::FiiliItibari> l;
  const auto& s = Sp_Fiili_Itibari_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r) {
    Personel::FiiliItibari f;
    f.siraNo = int(s.number(r, 1));
    f.adSoyad = s.text(r, 2);
    f.fiiliAy = int(s.number(r, 3));
    f.fiiliGun = int(s.number(r, 4));
    f.fiiliTutar = MGenel::NullToCurrency(s.text(r, 5));
    f.itibariAy = int(s.number(r, 6));
    f.itibariGun = int(s.number(r, 7));
    f.itibariTutar = MGenel::NullToCurrency(s.text(r, 8));
    l << f;
  }
  return l;
}

bool FrmFiiliItibari::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  QStringList gecilen;
  const bool tamam = Komut::Calistir(QStringLiteral("FrmFiiliItibari:Cmd_Save_Click"),
                                     [&] { gecilen = Personel::FiiliItibariKaydet(durum().donem, yukleme_, Satirlar()); },
                                     Komut::HataDavranisi::DevamEdilebilir, this);
  if (!tamam) return false;
  if (!gecilen.isEmpty()) {
    // The others were written; the moved ones are shown as stored now, under their new numbers.
    mvx::ui::warning(QStringLiteral("Aşağıdaki personellerin numaraları ekran açıldıktan sonra başka bir kullanıcının "
                                    "işlemiyle değiştiği için onların bilgileri kaydedilmedi; liste yeniden okunuyor:\n") +
                         gecilen.join(u'\n'),
                     QStringLiteral("UYARI"), this);
    Yukle();
    return false;
  }
  davranis_->setChanged(false);
  mvx::ui::showMessage({QStringLiteral("Değişiklikler kaydedildi."), QString(), mvx::ui::Icon::None,
                        mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                       this);
  return true;
}
