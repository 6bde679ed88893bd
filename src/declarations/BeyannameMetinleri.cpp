/*
 * Turns codes and amounts into Turkish display text. Three functions each own a table from number
 * to text and hand it, with the code, to one shared lookup; the accrual reason is matched by its
 * letter instead, and amounts go through the common formatter. An unknown code gives an empty
 * string and no error, so a caller that must report it has to test for that. The tables are filled
 * on first use and not changed afterwards.
 */
#include "declarations/BeyannameMetinleri.h"

#include <QHash>

#include "common/Okuyucular.h"

namespace MODULE_BORDRO_3308 {

namespace {

// Looks a code up by its numeric value, not by its spelling. The three tables have no key 0, so a
// code that converts to 0 gets no text.
QString tablodan(const QHash<int, QString>& tablo, const QString& kod) {
  const Para p = MGenel::NullToCurrency(kod);
  // Rounds to a whole number, rebuilds the amount from it and compares. For 7 the rebuilt amount
  // is 7 again and the lookup goes on; 7.5 cannot equal any whole number, so the result is empty.
  // Without this test a fractional code would take the text of a neighbouring number.
  if (p != Para::fromTenThousandths(p.toLongBankers() * Para::kScale)) return {};
  // QHash::value gives a default-constructed QString for a missing key and does not insert it, so
  // the shared table stays as it was.
  return tablo.value(int(p.toLongBankers()));
}

}  // namespace

// The same number means different things in the three tables: 22 is a compulsory school internship
// here, other reasons in IstenCikisNedeniMetni and a statute reference in EksikGunNedeniMetni. A
// code passed to the wrong function therefore still yields a plausible text.
QString BelgeTuruMetni(const QString& kod) {
  // A function-local static: built once, on the first call, and shared by later ones. The numbers
  // have wide gaps, for example between 22 and 42, which is why a hash serves better than an array
  // by index.
  static const QHash<int, QString> t{
      {1, QStringLiteral("TÜM SİG.KOLLARI/YABNC UYR")},  {2, QStringLiteral("SOS.GÜV.DES PRİM BİLDİRGE")},
      {7, QStringLiteral("ÇIRAK/STAJYER ÖĞRENCİ")},      {13, QStringLiteral("AY.SİG.PRİM İŞSİZ.HARİÇ")},
      {19, QStringLiteral("CEZA İNFAZ/TUTUKEVİ ÇALIŞ")}, {22, QStringLiteral("MES.LİSESİ ZORUNLU STAJ")},
      {42, QStringLiteral("ÇIRAK/ÖĞR.BAKM.YÜKM.DEĞİL")}, {43, QStringLiteral("STAJYER BAKM.YÜKM.DEĞİL")},
      {49, QStringLiteral("TAMAMLAYICI BAKMAKLA YÜK.")}, {50, QStringLiteral("TAMAMLAYICI BAKM YÜK.OLM.")},
  };
  return tablodan(t, kod);
}

QString IstenCikisNedeniMetni(const QString& kod) {
  // Keys 6 and 7 have no entry and the list ends at 40; such codes come back empty. The key is
  // what selects the text, so reordering the lines changes nothing, but renumbering one does.
  static const QHash<int, QString> t{
      {1, QStringLiteral("DENEME SÜRELİ İŞ SÖZL.İŞVERENCE FESHİ")},
      {2, QStringLiteral("DENEME SÜRELİ İŞ SÖZL.İŞÇİ TARAFINDAN FESHİ")},
      {3, QStringLiteral("BELİRSİZ SÜRELİ İŞ SÖZL. İŞÇİ TARAFINDAN FESHİ")},
      {4, QStringLiteral("BELİRSİZ SÜRELİ İŞ SÖZL. İŞVEREN TARAFINDAN FESHİ")},
      {5, QStringLiteral("BELİRLİ SÜRELİ İŞ SÖZL.NİN SONA ERMESİ")},
      {8, QStringLiteral("EMEKLİLİK (YAŞLILIK) VEYA TOPTAN ÖDEME NEDENİYLE")},
      {9, QStringLiteral("MALÜLEN EMEKLİLİK NEDENİYLE")},
      {10, QStringLiteral("ÖLÜM")},
      {11, QStringLiteral("İŞKAZASI SONUCU ÖLÜM")},
      {12, QStringLiteral("ASKERLİK")},
      {13, QStringLiteral("KADIN İŞÇİNİN EVLENMESİ")},
      {14, QStringLiteral("EMEKLİLİK İÇİN YAŞ DIŞINDA DİĞER ŞART.TAMAMLANMASI")},
      {15, QStringLiteral("TOPLU İŞÇİ ÇIKARMA")},
      {16, QStringLiteral("NAKİL")},
      {17, QStringLiteral("İŞYERİNİN KAPANMASI")},
      {18, QStringLiteral("İŞİN SONA ERMESİ")},
      {19, QStringLiteral("MEVSİM BİTİMİ")},
      {20, QStringLiteral("KAMPANYA BİTİMİ")},
      {21, QStringLiteral("STATÜ DEĞİŞİKLİĞİ")},
      {22, QStringLiteral("DİĞER NEDENLER")},
      {23, QStringLiteral("İŞÇİ TARAFINDAN ZORUNLU NEDENLE FESİH")},
      {24, QStringLiteral("İŞÇİ TARAFINDAN SAĞLIK NEDENİYLE FESİH")},
      {25, QStringLiteral("İŞÇİ T.İŞV.NİN AHL.VE İYİ NY.KRL.AYK.DAV.NDN.FESİH")},
      {26, QStringLiteral("DEVAMSIZLIK NEDENİYLE FESİH")},
      {27, QStringLiteral("İŞV.TARAF.ZOR.NEDENLERLE VE TUTUKLULUK NED.FESİH")},
      {28, QStringLiteral("İŞVEREN TARAFINDAN SAĞLIK NEDENİ İLE FESİH")},
      {29, QStringLiteral("İŞV T.İŞÇ.NİN AHL.VE İYİ NY.KRL.AYK.DAV.NDN.FESİH")},
      {30, QStringLiteral("VİZE SÜRE BİTİMİ/İŞ AKD.ASKIYA ALINMASI HALİNDE")},
      {31, QStringLiteral("BRÇ.KN,SEN.KN,GREV LKV.KN,KPS.KENDİ İS.KSR.DIŞINDA")},
      {32, QStringLiteral("4046 SY.KN.NUN 21.M.SİNE GÖRE ÖZELLEŞTİRME N.FESİH")},
      {33, QStringLiteral("GAZETECİ TARAFINDAN SÖZLEŞMENİN FESHİ")},
      {34, QStringLiteral("İŞY.DEVRİ,İŞİN VEYA İŞY.NİN NTL.DEĞİŞMESİ ND.FESİH")},
      {35, QStringLiteral("6495SK NEDENIYLE DEVLET MEMURLUĞUNA GEÇIŞ")},
      {36, QStringLiteral("OHAL/KHK")},
      {37, QStringLiteral("KHK İLE KAMU GÖREVİNDEN ÇIKARMA")},
      {38, QStringLiteral("DOĞUM NEDENİYLE İŞTEN AYRILMA")},
      {39, QStringLiteral("696 KHK İLE KAMU İŞÇİLİĞİNE GEÇİŞ")},
      {40, QStringLiteral("696 KHK İLE KAMU İŞÇİLİĞİNE GEÇİLMEMESİ")},
  };
  return tablodan(t, kod);
}

QString EksikGunNedeniMetni(const QString& kod) {
  // Keys 2 and 14 have no entry. Some reasons exist twice, alone and joined with others: 18 and
  // 27, 23 and 24, 28 and 29. A change to the wording of one usually concerns its partner.
  static const QHash<int, QString> t{
      {1, QStringLiteral("İSTİRAHAT")},
      {3, QStringLiteral("DİSİPLİN CEZASI")},
      {4, QStringLiteral("GÖZALTINA ALINMA")},
      {5, QStringLiteral("TUTUKLULUK")},
      {6, QStringLiteral("KISMİ İSTİHDAM")},
      {7, QStringLiteral("PUNTAJ KAYITLARI")},
      {8, QStringLiteral("GREV")},
      {9, QStringLiteral("LOKAVT")},
      {10, QStringLiteral("GENEL HAYATI ETKİLEYEN OLAYLAR")},
      {11, QStringLiteral("DOĞAL AFET")},
      {12, QStringLiteral("BİRDEN FAZLA")},
      {13, QStringLiteral("DİĞER NEDENLER")},
      {15, QStringLiteral("DEVAMSIZLIK")},
      {16, QStringLiteral("FESİH TARİHİNDE ÇALIŞMAMIŞ")},
      {17, QStringLiteral("EV HİZMETLERİNDE 30 GÜNDEN AZ ÇALIŞMA")},
      {18, QStringLiteral("KISA ÇALIŞMA ÖDENEĞİ")},
      {19, QStringLiteral("ÜCRETSİZ DOĞUM İZNİ")},
      {20, QStringLiteral("ÜCRETSİZ YOL İZNİ")},
      {21, QStringLiteral("DİĞER ÜCRETSİZ İZİN")},
      {22, QStringLiteral("5434 SK EK 76,GM 192")},
      {23, QStringLiteral("YARIM ÇALIŞMA ÖDENEĞİ")},
      {24, QStringLiteral("YARIM ÇALIŞMA ÖDENEĞİ VE DİĞER NEDENLER")},
      {25, QStringLiteral("DİĞER BELGE/KANUN TÜRLERİNDEN GÜN TAMAMLAMA")},
      {26, QStringLiteral("KISMİ İSTİHDAMA İZİN VERİLEN YABANCI UYRUKLU")},
      {27, QStringLiteral("KISA ÇALIŞMA ÖDENEĞİ VE DİĞER NEDENLER")},
      {28, QStringLiteral("PANDEMİ ÜCRETSİZ İZİN(4857 GEÇ. 10. MD)")},
      {29, QStringLiteral("PANDEMİ ÜCRETSİZ İZİN(4857 GEÇ. 10. MD) VE DİĞER")},
  };
  return tablodan(t, kod);
}

// The comparison is exact, with no trimming or case folding: "A" matches, while "a" or "A " falls
// through to the empty result. Letters between B and F have no text either.
QString TahakkukNedeniMetni(const QString& harf) {
  if (harf == u"A") return QStringLiteral("Yasal süresinde verilme");
  if (harf == u"B") return QStringLiteral("Yasal süresi dışında verilme");
  if (harf == u"F")
    return QStringLiteral("Toplu iş sözleşmesi akdedilen işyerlerinde toplu iş sözleşmesi nedeniyle geriye yönelik "
                          "ödenmesine karar verilen ücret farkları");
  if (harf == u"G")
    return QStringLiteral("Toplu iş sözleşmesi akdedilen işyerlerinde Yüksek Hakem Kurulu kararı nedeniyle geriye "
                          "yönelik ödenmesine karar verilen ücret farkları");
  if (harf == u"H")
    return QStringLiteral("Toplu iş sözleşmesi akdedilen işyerlerinde iş sözleşmesinin mahkemelerce Toplu iş "
                          "Sözleşmesi Kanununa aykırı bulunması ve toplu iş sözleşmesi hükümlerinin uygulanmasına "
                          "karar verilmesi nedeniyle geriye yönelik ödenmesi gereken ücret farkları");
  if (harf == u"I")
    return QStringLiteral("Kamu kurum ve kuruluşlarında çalışan ve toplu iş sözleşmesi dışında kalan sigortalı "
                          "personel ile özel sektöre ait işyerlerinde sendikalara üye olmamaları sebebiyle toplu iş "
                          "sözleşmesi kapsamı dışında kalan sigortalılara geriye dönük ödenmesine karar verilen ücret "
                          "farkları");
  return {};
}

QString TutarMetni(const QVariant& deger) {
  // Converted once, so the zero test and the formatting below work on the same amount whatever
  // type the variant held.
  const Para p = MGenel::NullToCurrency(deger);
  // Zero is printed as a bare "0" and skips the formatter; negative amounts are not zero and do go
  // through it.
  if (p == Para()) return QStringLiteral("0");
  // The formatter takes a variant, so the amount is wrapped again; passing p instead of deger
  // keeps it from being converted from the raw input a second time.
  return MGenel::FormatAmount2(QVariant::fromValue(p));
}

}  // namespace MODULE_BORDRO_3308
