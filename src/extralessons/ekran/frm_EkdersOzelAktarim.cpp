#include "extralessons/ekran/frm_EkdersOzelAktarim.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/ListeFormu.h"
#include "extralessons/EkDersTanimDeposu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "schema/BordroAdimlari.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

namespace {

QLabel* etiket(QWidget* sahip, const QString& ad, const QString& yazi = {}) {
  auto* l = new QLabel(yazi, sahip);
  l->setObjectName(ad);
  return l;
}

// One line per ticked institution, in grid order.
QString AktarimRaporu(const Sema::OzelAktarimSonucu& sonuc, const QHash<int, QString>& adlar) {
  if (!sonuc.yedeklendi)
    return QStringLiteral("Yedek alınamadığı için aktarım yapılmadı.\n\n") + sonuc.yedekSorunlari.join(u'\n');
  QStringList satirlar;
  for (const Sema::OzelAktarimKurumu& k : sonuc.kurumlar) {
    const QString basi = QStringLiteral("%1 %2: ").arg(k.kurumNo).arg(adlar.value(k.kurumNo));
    if (!k.veritabaniVar)
      satirlar << basi + QStringLiteral("bu yılın bordro veritabanı yok.");
    else if (!k.sorunlar.isEmpty())
      satirlar << basi + QStringLiteral("aktarılamadı: ") + k.sorunlar.join(QStringLiteral("; "));
    else
      satirlar << basi + QStringLiteral("aktarıldı.");
    for (const QString& n : k.notlar) satirlar << QStringLiteral("    ") + n;
  }
  return satirlar.join(u'\n');
}

}  // namespace

frm_EkdersOzelAktarim::frm_EkdersOzelAktarim(const EkranIstegi& istek) : QDialog(istek.sahip), istek_(istek) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("EK DERS ÖZEL AKTARIM (4.0.5 VERSİYONUNA GEÇİŞTE SORUN YAŞANIRSA)")));
  vspKurumlar = new GridView(this);
  vspKurumlar->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar->setVisibleRowsHint(14);
  vspKurumlar->setAutoHeaderHighlight(true);
  Cmd_Isaretli = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  Cmd_Isaretsiz = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  Cmd_Hesap = mvx::ui::namedButton(this, QStringLiteral("Cmd_Hesap"), QStringLiteral("AKTARIMI BAŞLAT"));
  Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  LBL_KURUM = etiket(this, QStringLiteral("LBL_KURUM"));
  LBL_KURUM->setAlignment(Qt::AlignCenter);

  fraUyari = new QGroupBox(QStringLiteral("UYARI"), this);
  fraUyari->setObjectName(QStringLiteral("fraUyari"));
  lblUyari1 = etiket(fraUyari, QStringLiteral("lblUyari1"));
  lblUyari2 = etiket(fraUyari, QStringLiteral("lblUyari2"));
  Cmd_AyAktar = mvx::ui::namedButton(fraUyari, QStringLiteral("Cmd_AyAktar"), QStringLiteral("AKTAR"));
  Command2 = mvx::ui::namedButton(fraUyari, QStringLiteral("Command2"), QStringLiteral("VAZGEÇ"));
  {
    auto* d = new QVBoxLayout(fraUyari);
    d->addWidget(lblUyari1);
    d->addWidget(lblUyari2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(Cmd_AyAktar);
    dugmeler->addWidget(Command2);
    d->addLayout(dugmeler);
  }
  fraUyari->hide();

  auto* ana = new QVBoxLayout(this);
  for (const QString& yazi : {QStringLiteral("4.0.5 VERSİYONUNA GEÇİŞTE SORUN YAŞANIRSA KULLANINIZ."),
                              QStringLiteral("BU PROGRAM ÇALIŞTIRILIRSA DAHA ÖNCE AKTARILAN BİLGİLER VE GİRİLEN BİLGİ "
                                             "VARSA İPTAL EDİLEREK YENİDEN AKTARILIR."),
                              QStringLiteral("AKTARIM SADECE İÇİNDE BULUNULAN YIL İÇİN GEÇERLİDİR.")}) {
    QLabel* l = etiket(this, {}, yazi);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    ana->addWidget(l);
  }
  ana->addWidget(vspKurumlar, 1);
  auto* isaretler = new QHBoxLayout;
  isaretler->addWidget(Cmd_Isaretli);
  isaretler->addWidget(Cmd_Isaretsiz);
  isaretler->addStretch(1);
  ana->addLayout(isaretler);
  ana->addWidget(fraUyari);
  ana->addWidget(LBL_KURUM);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(Cmd_Hesap);
  dugmeler->addWidget(Cmd_Cikis);
  ana->addLayout(dugmeler);

  kurumlar_ = std::make_unique<Sheet>();
  secim_ = std::make_unique<mvx::liste::ListeSecimi>(*kurumlar_, kSec);
  secim_->setSiralanabilirSonSutun(kSec);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(vspKurumlar, *secim_);
  baglayici->tumuButonlari(Cmd_Isaretli, Cmd_Isaretsiz);
  connect(vspKurumlar, &GridView::keyDown, this, [](QKeyEvent* olay, bool*) { INFRA::EnterToTab(olay); });
  {
    Sheet& g = *kurumlar_;
    Sheet::UpdateBatch toplu(g);
    g.setMaxCols(kSec);
    g.setText(0, kOkulNo, QStringLiteral("No"));
    g.setText(0, kOkulAdi, QStringLiteral("Kurum Adı"));
    g.setText(0, kSec, QStringLiteral("Seç"));
    g.setFormat(CellRange::column(kOkulNo), CellFormat::integer());
    g.setLocked(CellRange::columns(kOkulNo, kOkulAdi), true);
    g.setColWidth(kOkulNo, 6);
    g.setColWidth(kOkulAdi, 40);
  }

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(istek.haklar.yazma);
  davranis_->bindCaptionKeys();
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);
  connect(Cmd_Hesap, &QPushButton::clicked, this, &frm_EkdersOzelAktarim::Cmd_Hesap_Click);
  connect(Cmd_AyAktar, &QPushButton::clicked, this, &frm_EkdersOzelAktarim::Cmd_AyAktar_Click);
  connect(Command2, &QPushButton::clicked, this, &frm_EkdersOzelAktarim::Command2_Click);
  KurumlariListele();
  davranis_->centerOverMainWindow();
}

frm_EkdersOzelAktarim::~frm_EkdersOzelAktarim() { vspKurumlar->disconnect(this); }

void frm_EkdersOzelAktarim::KurumlariListele() {
  const auto l = Module_EkDers::KurumAdlari(durum().SabitDb);
  Sheet& g = *kurumlar_;
  Sheet::UpdateBatch toplu(g);
  g.setMaxRows(0);
  const int ilk = secim_->satirlarEkle(int(l.size()), true);
  for (std::size_t i = 0; i < l.size(); ++i) {
    g.setText(ilk + int(i), kOkulNo, QString::number(l[i].first));
    g.setText(ilk + int(i), kOkulAdi, l[i].second);
  }
}

void frm_EkdersOzelAktarim::Cmd_Hesap_Click() {
  const QString yil = durum().CalismaYili;
  lblUyari1->setText(QStringLiteral("%1 kurumun ek ders bilgilerinin %2 yılına aktarımı yapılacaktır.").arg(secim_->isaretliSayisi()).arg(yil));
  lblUyari2->setText(yil + QStringLiteral(" yılında bu kurumlara ait daha önce girilmiş bilgiler varsa silinecektir."));
  Cmd_Hesap->hide();
  Cmd_Cikis->hide();
  fraUyari->show();
  // The panel takes room of its own: the window grows when it has none to spare.
  if (layout()) layout()->activate();
  resize(size().expandedTo(sizeHint()));
  Cmd_AyAktar->setFocus();
}

void frm_EkdersOzelAktarim::Command2_Click() {
  fraUyari->hide();
  Cmd_Hesap->show();
  Cmd_Cikis->show();
}

void frm_EkdersOzelAktarim::Cmd_AyAktar_Click() {
  if (!davranis_->requireWriteRight()) return;
  fraUyari->hide();
  AktarimiYap();
}

void frm_EkdersOzelAktarim::AktarimiYap() {
  LBL_KURUM->clear();
  const Sheet& g = *kurumlar_;
  QList<int> nolar;
  QHash<int, QString> adlar;
  for (int r : secim_->isaretliSatirlar()) {
    const int no = g.text(r, kOkulNo).toInt();
    nolar << no;
    adlar.insert(no, g.text(r, kOkulAdi));
  }
  // Nothing ticked: nothing to back up or convert.
  if (nolar.isEmpty()) {
    LBL_KURUM->setText(QStringLiteral("AKTARIM TAMAMLANDI"));
    Cmd_Hesap->show();
    Cmd_Cikis->show();
    return;
  }
  Sema::OzelAktarimSonucu sonuc;
  {
    mvx::ui::BusyCursor bekle;
    sonuc = Sema::EkDersOzelAktarim(durum().ProgramYolu, durum().SabitDb, durum().donem.yil(), nolar, [&](int kurumNo) {
      LBL_KURUM->setText(adlar.value(kurumNo));
      LBL_KURUM->repaint();
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  }
  Cmd_Hesap->show();
  Cmd_Cikis->show();
  LBL_KURUM->setText(QStringLiteral("AKTARIM TAMAMLANDI"));
  const bool sorunlu = !sonuc.yedeklendi || std::any_of(sonuc.kurumlar.begin(), sonuc.kurumlar.end(),
                                                          [](const auto& k) { return !k.sorunlar.isEmpty(); });
  mvx::ui::showMessage({AktarimRaporu(sonuc, adlar), QStringLiteral("Ek Ders Özel Aktarım"),
                        sorunlu ? mvx::ui::Icon::Warning : mvx::ui::Icon::Information, mvx::ui::Buttons::Ok,
                        mvx::ui::Answer::Ok},
                       this);
}
