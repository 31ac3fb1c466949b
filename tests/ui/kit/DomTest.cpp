/*
 * Parses small HTML pages into a document and checks that its elements answer as a browser's
 * would: lookups, values, inherited style and replaced content. Elements are handles onto the
 * shared document, so one fetched earlier sees later changes. Changes made by the program go into
 * a log that names each element by its tag and its place among elements of that tag, and
 * takeChanges hands the log over and empties it. Values reported by the page are stored without
 * entering the log.
 */
#include <gtest/gtest.h>

#include "ui/kit/Dom.h"

using kit::dom::Document;
using kit::dom::Element;

namespace {

// The tests count on the order here: box14 is input 0 and box22 input 1, and of the six cells the
// first has an id and the second has none.
const char* kPage = R"(<html><head><title>T4</title></head>
<body style="font-family: 'Arial Narrow', sans-serif">
<table><tr>
  <td id="box14 other">Employment income</td>
  <td><input name="box14" size="10" value="12.50"></td>
  <td id="END">x</td>
</tr><tr>
  <td>Province</td>
  <td><select name="prov"><option value="ON">Ontario</option><option value="MB" selected>Manitoba</option></select></td>
  <td style="font-family: Courier">   <input name="box22" size="1" style="color:red"></td>
</tr></table>
<textarea name="note">hello</textarea>
<div id="holder"><p>old</p></div>
</body></html>)";

TEST(Dom, FindsElementsAttributesAndValuesAsTheBrowserDoes) {
    auto doc = Document::parse(kPage, "/data/Forms/T4.htm");
    ASSERT_TRUE(doc->body());
    // Tag names match in either case, and tagName gives them back in capitals.
    auto inputs = doc->getElementsByTagName("INPUT");
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].tagName(), "INPUT");
    EXPECT_EQ(inputs[0].name(), "box14");
    EXPECT_EQ(inputs[0].size(), 10);
    EXPECT_EQ(inputs[0].value(), "12.50");
    // A missing value attribute also reads as empty text; only hasAttribute tells the two apart.
    EXPECT_EQ(inputs[1].value(), "");
    EXPECT_FALSE(inputs[1].hasAttribute("value"));

    // A SELECT's value is its selected option's; a TEXTAREA's its text.
    Element sel = doc->getElementsByName("prov").at(0);
    // MB is the second option, so this is the one marked selected and not merely the first.
    EXPECT_EQ(sel.value(), "MB");
    EXPECT_EQ(doc->getElementsByName("note").at(0).value(), "hello");
    EXPECT_EQ(doc->getElementById("holder").innerHTML(), "<p>old</p>");
    EXPECT_EQ(doc->getElementsByTagName("td").size(), 6u);
}

TEST(Dom, ValuesChangeThePropertyNotTheAttribute) {
    auto doc = Document::parse(kPage);
    Element in = doc->getElementsByTagName("input")[0];
    in.setValue("99");
    EXPECT_EQ(in.value(), "99");
    // The attribute keeps what the page was written with, so the two differ once a value is set.
    EXPECT_EQ(in.getAttribute("value"), "12.50");

    Element sel = doc->getElementsByTagName("select")[0];
    sel.setValue("ON");
    EXPECT_EQ(sel.value(), "ON");
    sel.setValue("QC");  // no such option: no choice
    EXPECT_EQ(sel.value(), "");
}

TEST(Dom, SiblingsAndComputedStyleFollowTheTree) {
    auto doc = Document::parse(kPage);
    Element sel = doc->getElementsByTagName("select")[0];
    Element cell = sel.parentElement();
    EXPECT_EQ(cell.tagName(), "TD");
    // Text between cells is passed over by the element siblings.
    EXPECT_EQ(cell.previousElementSibling().textContent(), "Province");
    EXPECT_EQ(cell.nextElementSibling().style(), "font-family: Courier");
    // Unlike the element siblings, firstChild counts text: here the spaces before the input.
    EXPECT_TRUE(cell.nextElementSibling().firstChild().isText());

    auto inputs = doc->getElementsByTagName("input");
    EXPECT_EQ(inputs[0].computedStyle("font-family"), "'Arial Narrow', sans-serif");  // from BODY
    // The input's own style sets only a colour, so the search goes up and stops at its cell's
    // Courier before it reaches BODY.
    EXPECT_EQ(inputs[1].computedStyle("font-family"), "Courier");                     // nearest wins
    // A property that no element on the way up declares gives empty text, not a browser default.
    EXPECT_EQ(inputs[1].computedStyle("width"), "");
}

TEST(Dom, ProgramChangesAreLoggedByTagAndIndex) {
    auto doc = Document::parse(kPage);
    auto inputs = doc->getElementsByTagName("input");
    inputs[1].setAttribute("readonly", "readonly");
    // The log holds the whole new style, old part included, not just what was added.
    inputs[1].setStyle(inputs[1].style() + ";background:#CCFFCC");
    inputs[0].setValue("1,000.00");
    doc->getElementsByTagName("td")[0].removeAttribute("id");
    doc->getElementsByTagName("td")[1].removeAttribute("id");  // absent: nothing logged

    auto changes = doc->takeChanges();
    // The readonly attribute, the style, the value and the one id that was there, in the order
    // they were made.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].op, "attr");
    EXPECT_EQ(changes[0].tag, "input");
    EXPECT_EQ(changes[0].index, 1);
    EXPECT_EQ(changes[0].name, "readonly");
    EXPECT_EQ(changes[1].value, "color:red;background:#CCFFCC");
    EXPECT_EQ(changes[2].op, "value");
    EXPECT_EQ(changes[2].index, 0);
    EXPECT_EQ(changes[3].op, "removeAttr");
    EXPECT_EQ(changes[3].tag, "td");
    EXPECT_FALSE(doc->hasChanges());
    // An attribute set to the value it holds changes nothing.
    inputs[1].setAttribute("READONLY", "readonly");
    // The name was given in capitals, so it must have found the readonly attribute set earlier; a
    // second attribute would have been logged.
    EXPECT_FALSE(doc->hasChanges());

    // Values the page reports are stored without being sent back.
    doc->applyPageValue("input", 1, "abc");
    // The handle was fetched before the page reported its value and still sees it.
    EXPECT_EQ(inputs[1].value(), "abc");
    EXPECT_FALSE(doc->hasChanges());
}

TEST(Dom, InnerHtmlReplacesChildrenAndKeepsIndexesRight) {
    auto doc = Document::parse(kPage);
    Element holder = doc->getElementById("holder");
    // The holder comes after the table, so the new input is counted last, as index 2, and the two
    // before it keep their numbers.
    holder.setInnerHTML("<input name=\"a\"><b>bold</b>");
    EXPECT_EQ(holder.children().size(), 2u);
    EXPECT_EQ(holder.innerHTML(), "<input name=\"a\"><b>bold</b>");
    auto inputs = doc->getElementsByTagName("input");
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(doc->indexOf(inputs[2]), 2);
    EXPECT_EQ(doc->elementAt("INPUT", 2).name(), "a");
    holder.setInnerHTML("");
    EXPECT_TRUE(holder.children().empty());
    // Plain text stays text, as in the browser; a paragraph written by the program stays one.
    holder.setInnerHTML("Ann &amp; Lee");
    // children() lists elements only, so the text just written does not appear in it.
    EXPECT_TRUE(holder.children().empty());
    EXPECT_EQ(holder.textContent(), "Ann & Lee");
    holder.setInnerHTML("<p>one</p>");
    EXPECT_EQ(holder.innerHTML(), "<p>one</p>");
}

TEST(Dom, SloppyOrEmptyInputStillGivesADocument) {
    auto doc = Document::parse("<p>unclosed <b>bold");
    // The markup names no body; the parser supplies one and closes the open tags.
    EXPECT_TRUE(doc->body());
    EXPECT_EQ(doc->getElementsByTagName("b").size(), 1u);
    auto empty = Document::parse("");
    EXPECT_TRUE(empty->documentElement());
    // Empty input gives a root element but no body, so a caller must test body() before using it.
    EXPECT_FALSE(empty->body());
    // No external entity or network access while parsing.
    auto ent = Document::parse("<!DOCTYPE html SYSTEM \"http://127.0.0.1:9/x.dtd\"><html><body>ok</body></html>");
    EXPECT_EQ(ent->body().textContent(), "ok");
}

}  // namespace
