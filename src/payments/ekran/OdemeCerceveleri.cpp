/*
 * Builds the document panel and the voucher panel and returns each as a struct of plain pointers.
 * The calling screen connects the document buttons itself; here only the folder button and the two
 * "Kapat" buttons are wired. The XML step later reads the boxes of the same struct, so it needs
 * one that ListelerKur has filled. The two stamp-rate functions work on a box the screen owns: one
 * sets its starting value, the other hands its current amount to Hesaplama to be judged. The
 * widgets are children of the form or of a panel, so Qt deletes them with their parent.
 */
#include "payments/ekran/OdemeCerceveleri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QFileInfo>

#include "common/durum/Durum.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/Komut.h"
#include "engine/OdemeRakamlari.h"
#include "platform/io/FileSystem.h"
#include "platform/message/MessageService.h"
#include "payments/NakitFisiSatirlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"

namespace ui = mvx::ui;

namespace OdemeCerceveleri {

namespace {
// Gives the box only a parent and an object name; the caller must still place it in a layout.
QLineEdit* kutu(QWidget* sahip, const char* ad) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(QString::fromLatin1(ad));
  return k;
}
// Unlike kutu, this also adds the widget to the layout, so call order is the order on screen.
QPushButton* dugme(QWidget* sahip, QBoxLayout* duzen, const char* ad, const QString& yazi) {
  QPushButton* b = ui::namedButton(sahip, QString::fromLatin1(ad), yazi);
  duzen->addWidget(b);
  return b;
}
}  // namespace

// NumberEdit::read judges the text against 0 and 999999999999.99 first, and only text it finds
// valid reaches Para::fromRegionalText. Blanks are trimmed before the empty test, so a cell
// holding only spaces counts as 0. Callers must keep nullopt apart from Para(): the first is a
// refused entry, the second a real zero.
std::optional<Para> HucreTutari(const QString& metin) {
  const QString m = metin.trimmed();
  if (m.isEmpty()) return Para();
  const auto r = ui::NumberEdit::read(m, 4, 0, 999999999999.99);
  if (r.reading != ui::NumberEdit::Reading::Valid) return std::nullopt;
  return Para::fromRegionalText(m);
}

Listeler ListelerKur(QWidget* form, const QString& baslik) {
  Listeler l;
  l.panel = new QWidget(form);
  l.panel->setObjectName(QStringLiteral("FRA_LISTELER"));
  auto* d = new QVBoxLayout(l.panel);
  auto* belgeler = new QHBoxLayout;
  l.harcama = dugme(l.panel, belgeler, "CMD_HARCAMA_TALIMATI", QStringLiteral("Harcama Talimatı"));
  l.bordro = dugme(l.panel, belgeler, "cmdBordro", QStringLiteral("Bordro"));
  l.banka = dugme(l.panel, belgeler, "cmdBankaListesi", QStringLiteral("Banka Listesi"));
  l.nakit = dugme(l.panel, belgeler, "cmdNakit", QStringLiteral("Nakit Fişi"));
  d->addLayout(belgeler);
  auto* bildirge = new QGroupBox(QStringLiteral("E_Bildirge Bilgileri"), l.panel);
  bildirge->setObjectName(QStringLiteral("fraBildirge"));
  auto* b = new QGridLayout(bildirge);
  l.belgeTuru = kutu(bildirge, "txtBelgeTuru");
  l.kanunNo = kutu(bildirge, "txtKanunNo");
  l.dosyaDizini = kutu(bildirge, "txtDosyaDizini");
  l.dosyaAdi = kutu(bildirge, "txtDosyaAdi");
  b->addWidget(new QLabel(QStringLiteral(" Belge Türü"), bildirge), 0, 0);
  b->addWidget(l.belgeTuru, 0, 1);
  b->addWidget(new QLabel(QStringLiteral(" Kanun No"), bildirge), 1, 0);
  b->addWidget(l.kanunNo, 1, 1);
  b->addWidget(new QLabel(QStringLiteral(" Dosyanın Yeri"), bildirge), 2, 0);
  b->addWidget(l.dosyaDizini, 2, 1);
  QPushButton* sec = ui::namedButton(bildirge, QStringLiteral("CmdSec"), QStringLiteral("..."));
  b->addWidget(sec, 2, 2);
  // The box pointer is copied for the lambda: `l` is a local struct handed back by value and is
  // gone by the time the button is clicked.
  QLineEdit* dizin = l.dosyaDizini;
  QObject::connect(sec, &QPushButton::clicked, form, [form, dizin] {
    // Without a chosen folder the box keeps the text it had.
    if (const auto k = Frm_KlasorSec::Sec(form)) dizin->setText(*k);
  });
  b->addWidget(new QLabel(QStringLiteral(" Dosya Adı"), bildirge), 3, 0);
  b->addWidget(l.dosyaAdi, 3, 1);
  l.xml = ui::namedButton(bildirge, QStringLiteral("CMD_XML_HAZIRLA"), QStringLiteral("SGK XML Dosyası Hazırla"));
  b->addWidget(l.xml, 4, 0, 1, 3);
  d->addWidget(bildirge);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  QWidget* panel = l.panel;
  // Closing only hides the panel, so the texts of the boxes are still there when it is shown
  // again. With the panel as context, the connection ends when the panel is destroyed.
  QObject::connect(dugme(l.panel, alt, "CMD_KAPAT", QStringLiteral("Kapat")), &QPushButton::clicked, panel,
                   [panel] { panel->hide(); });
  d->addLayout(alt);
  ui::makePanel(l.panel, baslik, false);
  return l;
}

// False covers every way of not writing: an empty name or folder box, a No to either question, a
// failed write or an error inside the command.
bool SgkXmlHazirla(QWidget* form, const Listeler& l, const QList<Odeme::SgkSigortali>& sigortalilar) {
  const QString baslik = QStringLiteral("Uyarı");
  if (l.dosyaAdi->text().trimmed().isEmpty()) {
    ui::warning(QStringLiteral("Lütfen Dosya Adını Giriniz."), baslik, form);
    return false;
  }
  if (l.dosyaDizini->text().trimmed().isEmpty()) {
    ui::warning(QStringLiteral("Lütfen Dosyanın Oluşacağı Yeri Giriniz."), baslik, form);
    return false;
  }
  const Donem& d = durum().donem;
  const QString yol = Odeme::SgkXmlYolu(l.dosyaDizini->text(), l.dosyaAdi->text());
  bool yazildi = false;
  // A `return` in the lambda leaves only the lambda, so the outcome travels out through yazildi,
  // captured by reference.
  Komut::Calistir(QStringLiteral("SgkXmlHazirla"), [&] {
    const Odeme::SgkIsyeri isyeri = Odeme::SgkIsyeriOku(d);
    // The content is complete before the first question and before the disk is touched; an
    // exception while reading the workplace or building the XML leaves an existing file as it was.
    const QByteArray veri =
        Odeme::SgkXmlIcerigi(d, isyeri, {l.belgeTuru->text(), l.kanunNo->text()}, sigortalilar);
    if (!isyeri.bosBilgiler.isEmpty() &&
        !ui::askYesNo(QStringLiteral("%1 dosyasında şu bilgiler boş: %2.\nDosya bu bilgiler boş olarak hazırlansın mı?")
                          .arg(QFileInfo(isyeri.ayarDosyasi).fileName(), isyeri.bosBilgiler.join(QStringLiteral(", "))),
                      baslik, ui::Answer::No, form))
      return;
    // The check and the write use the same `yol`, so the file asked about is the one replaced. The
    // answer passed as default is No.
    if (QFileInfo::exists(yol) &&
        !ui::askYesNo(QStringLiteral("%1 dosyası zaten var. Üzerine yazılsın mı?").arg(yol), baslik, ui::Answer::No, form))
      return;
    QString hata;
    if (!mvx::io::writeFileAtomically(yol, veri, &hata)) {
      ui::warning(QStringLiteral("Dosya açılırken hata oluştu.\nDosyanın salt okunur olup olmadığını,\ndosyayı ağdan "
                                 "kullanıyorsanız yazma hakınızın olup olmadığını kontrol ediniz.\n\nXML Dosya "
                                 "Hazırla İşlemi Devam Edemiyor."),
                  baslik, form);
      return;
    }
    // Set only after the write succeeded, and before the message that reports it.
    yazildi = true;
    ui::info(QStringLiteral("%1 İsimli Dosyanız Hazırlanmıştır. (%2 kişi)").arg(yol).arg(sigortalilar.size()),
             QStringLiteral("Açıklama"), form);
  }, Komut::HataDavranisi::Uyari, form);
  return yazildi;
}

// The sheet stays the caller's: the view gets its address, and the formats and locks below are put
// on that sheet, not on the view.
Nakit NakitKur(QWidget* form, mvx::grid::Sheet& fis) {
  Nakit n;
  n.panel = new QWidget(form);
  n.panel->setObjectName(QStringLiteral("fraNakit"));
  auto* d = new QVBoxLayout(n.panel);
  n.izgara = new mvx::grid::GridView(n.panel);
  n.izgara->setObjectName(QStringLiteral("vspNakit"));
  n.izgara->setSheet(&fis);
  n.izgara->setVisibleRowsHint(Odeme::kFisSatirSayisi);
  // Debit and credit are written by the fill, and so are the captions of the total rows.
  using mvx::grid::CellRange;
  fis.setFormat(CellRange::columns(Odeme::fBorc, Odeme::fAlacak),
                mvx::grid::CellFormat::edit().aligned(Qt::AlignRight | Qt::AlignVCenter));
  fis.setLocked(CellRange::columns(Odeme::fBorc, Odeme::fAlacak), true);
  // This lock covers whole rows from fToplam down to the last voucher row. The rows above it have
  // only their debit and credit columns locked here.
  fis.setLocked(CellRange::block(Odeme::fToplam, 1, Odeme::kFisSatirSayisi, Odeme::kFisSutunSayisi), true);
  d->addWidget(n.izgara, 1);
  auto* alt = new QHBoxLayout;
  n.birlestir = new QCheckBox(QStringLiteral("SGK Kısa Vadeli(Borç) Yaşlılıkta Çıksın"), n.panel);
  n.birlestir->setObjectName(QStringLiteral("chkKisaVadeliYasliliktaCiksin"));
  alt->addWidget(n.birlestir);
  alt->addStretch(1);
  n.yazdir = dugme(n.panel, alt, "cmdNakitYazdir", QStringLiteral("Nakit Fişini Yazdır"));
  QWidget* panel = n.panel;
  QObject::connect(dugme(n.panel, alt, "cmdNakitCikis", QStringLiteral("Kapat")), &QPushButton::clicked, panel,
                   [panel] { panel->hide(); });
  d->addLayout(alt);
  ui::makePanel(n.panel, QStringLiteral("Nakit Fişi"), false);
  return n;
}

// A stored rate of 0 is treated like a missing one: with `kayitli` 5 the box shows 5 and the month
// is not asked, with `kayitli` 0 the month's figure is looked up.
void DamgaKutusunuDoldur(ui::NumberEdit* kutu, const Donem& donem, const std::optional<Para>& kayitli) {
  std::optional<Para> oran = kayitli && *kayitli > Para() ? kayitli : Hesaplama::AyinDamgaOrani(donem);
  if (oran)
    kutu->setAmount(*oran);
  else
    kutu->clearValue();
  kutu->commit();
}

// An empty box is passed on as Para(), so empty and 0 take the same path into the judgement.
Hesaplama::YazilanOran DamgaKutusununOrani(const ui::NumberEdit* kutu, const Donem& donem, const QString& is) {
  return Hesaplama::YazilanDamgaOrani(donem, kutu->amount().value_or(Para()), is);
}

}  // namespace OdemeCerceveleri
