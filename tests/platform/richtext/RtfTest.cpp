// Letters in rich text: what older letters and word processors wrote reads with its Turkish
// letters, fonts and styles, and what the program writes reads back the same.
#include "platform/richtext/Rtf.h"

#include "platform/report/Golden.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

using namespace mvx::richtext;

namespace {

QString plain(const QByteArray& rtf) {
  QTextDocument doc;
  EXPECT_TRUE(readRtf(rtf, doc));
  return doc.toPlainText();
}

// The fragments of a document as "text|family|points|b|i" lines.
QStringList runs(const QTextDocument& doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      out << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(it.fragment().text(), f.fontFamilies().toStringList().value(0))
                 .arg(f.fontPointSize())
                 .arg(f.fontWeight() >= QFont::DemiBold ? "b" : "")
                 .arg(f.fontItalic() ? "i" : "");
    }
  return out;
}

}  // namespace

TEST(RtfOkuma, OzelKarakterlerKodSayfasinaVeUnicodeaGore) {
  struct Durum {
    const char* ad;
    QByteArray rtf;
    QString metin;
  };
  const std::vector<Durum> durumlar = {
      {"Türkçe yazı tipi 1254 ile",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial Tur;}}"
       "\\f0\\fs20 \\'d0\\'fe\\'fd\\'dd\\'f0\\'de \\'c7\\'f6\\'fc}",
       u"ĞşıİğŞ Çöü"_qs},
      {"belgenin kod sayfası 1254", "{\\rtf1\\ansi\\ansicpg1254 \\'dd\\'fe\\'e7i}", u"İşçi"_qs},
      {"Batı yazı tipi aynı baytları Latin harfi okur",
       "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'d0\\'fd}", u"Ðý"_qs},
      {"\\u ve yedek karakteri", "{\\rtf1\\ansi\\uc1 \\u287?\\u305?\\u350\\'de}", u"ğıŞ"_qs},
      {"\\uc2 iki yedek atlar", "{\\rtf1\\ansi\\uc2 a\\u304\\'dd\\'ddb}", u"aİb"_qs},
      {"eksi \\u", "{\\rtf1\\ansi \\u-3913?}", QString(QChar(char16_t(0xF0B7)))},
      {"kaçışlar ve bilinmeyen sözcükler",
       "{\\rtf1\\ansi\\viewkind4\\lang1055\\nouicompat a\\{b\\}c\\\\d\\tab e\\lquote f}",
       u"a{b}c\\d\te\u2018f"_qs},
      {"görünmeyen hedefler atlanır",
       "{\\rtf1\\ansi\\ansicpg1254{\\*\\generator Riched20 10.0;}{\\info{\\title Gizli}}{\\stylesheet{\\s0 Normal;}}"
       "{\\*\\bilinmeyen x}Say\\'fdn}",
       u"Sayın"_qs},
      {"paragraflar ve satır sonu", "{\\rtf1\\ansi bir\\par iki\\line üç}",
       u"bir\niki\u2028\u00fc\u00e7"_qs.replace(QChar(0xfc), QChar(0xfc))},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    if (QByteArray(d.ad) == "paragraflar ve satır sonu") {
      // Bytes above 127 typed straight into the file read in the document's code page.
      QTextDocument doc;
      ASSERT_TRUE(readRtf("{\\rtf1\\ansi\\ansicpg1254 bir\\par iki\\line \xfc\xe7}", doc));
      EXPECT_EQ(doc.blockCount(), 2);
      EXPECT_EQ(doc.toRawText(), u"bir\u2029iki\u2028üç"_qs);
      continue;
    }
    EXPECT_EQ(plain(d.rtf), d.metin);
  }
}

TEST(RtfOkuma, YaziTipiBoyutKalinEgikVeHizalama) {
  QTextDocument doc;
  ASSERT_TRUE(readRtf("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Times New Roman;}"
                      "{\\f1\\fswiss\\fcharset162 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                      "\\pard\\qc\\f1\\fs28\\b Ba\\'fel\\'fdk\\b0\\par"
                      "\\pard\\f0\\fs20 d\\'fcz {\\i e\\'f0ik} \\cf1 k\\'fdrm\\'fdz\\'fd\\cf0\\par}",
                      doc));
  EXPECT_EQ(runs(doc), (QStringList{u"Başlık|Arial|14|b|"_qs, u"düz |Times New Roman|10||"_qs,
                                    u"eğik|Times New Roman|10||i"_qs, u" |Times New Roman|10||"_qs,
                                    u"kırmızı|Times New Roman|10||"_qs}));
  EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(RtfOkuma, RtfOlmayanDosyaBelgeyiDegistirmez) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("eski"));
  QString hata;
  EXPECT_FALSE(readRtf("Sayın {01}", doc, &hata));
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("eski"));
  EXPECT_FALSE(hata.isEmpty());
}

TEST(RtfYazma, TurkceHarflerYaziTipleriVeBicimlerGeriOkunur) {
  QTextDocument doc;
  doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 12));
  QTextCursor c(&doc);
  QTextCharFormat baslik;
  baslik.setFontFamilies({QStringLiteral("Liberation Sans")});
  baslik.setFontPointSize(14);
  baslik.setFontWeight(QFont::Bold);
  QTextBlockFormat orta;
  orta.setAlignment(Qt::AlignHCenter);
  c.setBlockFormat(orta);
  c.insertText(u"SAYIN İŞÇİ"_qs, baslik);
  QTextBlockFormat sol;
  sol.setAlignment(Qt::AlignLeft);
  QTextCharFormat govde;
  govde.setFontFamilies({QStringLiteral("Liberation Serif")});
  govde.setFontPointSize(11);
  c.insertBlock(sol);
  c.insertText(u"Ağustos ayı maaşınız {05} TL; {"_qs, govde);
  QTextCharFormat egik = govde;
  egik.setFontItalic(true);
  c.insertText(u"Ω ölçü\\"_qs, egik);

  const QByteArray rtf = writeRtf(doc);
  // Code page 1254 letters as \'hh, the rest as \uN, braces and backslashes escaped.
  EXPECT_TRUE(rtf.contains("SAYIN \\'dd\\'de\\'c7\\'dd")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\u937?")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\{05\\}")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\ansicpg1254")) << rtf.constData();
  for (const char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 0x80);

  QTextDocument geri;
  ASSERT_TRUE(readRtf(rtf, geri));
  EXPECT_EQ(geri.toPlainText(), doc.toPlainText());
  EXPECT_EQ(runs(geri), runs(doc));
  EXPECT_EQ(geri.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  // Written again, the letter is the same file.
  EXPECT_EQ(writeRtf(geri), rtf);
  const auto sonuc = rpt::compareGolden(QString::fromLatin1(rtf),
                                        QStringLiteral(MVX_TEST_DATA_DIR "/golden/mektup.rtf"));
  EXPECT_TRUE(sonuc.ok) << sonuc.message.toStdString();
}

TEST(RtfYazma, EskiMektupOkunupYazilincaHarfleriniKorur) {
  const QByteArray eski =
      "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055{\\fonttbl{\\f0\\fnil\\fcharset162 MS Sans Serif;}"
      "{\\f1\\fnil\\fcharset162 Arial Tur;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17 Say\\'fdn {\\b \\{02\\} \\{03\\}}"
      "\\par \\f1\\fs24 G\\'f6rev yeri: \\i \\{06\\}\\i0\\par\r\n}\r\n";
  QTextDocument doc;
  ASSERT_TRUE(readRtf(eski, doc));
  QTemporaryDir dir;
  const QString yol = dir.filePath(QStringLiteral("MEKTUP.RPR"));
  ASSERT_TRUE(saveRtfFile(yol, doc));
  QTextDocument geri;
  ASSERT_TRUE(loadRtfFile(yol, geri));
  EXPECT_EQ(geri.toPlainText(), u"Sayın {02} {03}\nGörev yeri: {06}\n"_qs);
  EXPECT_EQ(runs(geri), runs(doc));
  EXPECT_EQ(runs(geri).value(0), u"Sayın |MS Sans Serif|8.5||"_qs);
  EXPECT_EQ(runs(geri).value(1), u"{02} {03}|MS Sans Serif|8.5|b|"_qs);
}
