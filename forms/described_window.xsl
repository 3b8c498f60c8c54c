<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!-- Makes a form description (a .ui file, as Qt Designer writes it) into the header ui_NAME.h
     that fills a TDescribedWindow, for a backend whose toolkit builds no windows from descriptions
     (Win32, the web), as uic makes it for Qt: the form's name and its own
     properties of one value each, as text, and the bounds and visibility of its labels. The
     window writes no text, so the fonts are left out, and a description with a visible label
     that has text, or with a control other than a label, is refused. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="UTF-8"/>

<xsl:template match="/ui">
<xsl:variable name="Form" select="widget/@name"/>
<xsl:text>// Made from a form description by described_window.xsl; edit the description instead.

#pragma once

#include "forms/described_window.h"

namespace Ui {

class </xsl:text><xsl:value-of select="class"/><xsl:text> {
public:
    void setupUi(forms::TDescribedWindow* </xsl:text><xsl:value-of select="$Form"/><xsl:text>) {
</xsl:text>
<xsl:value-of select="concat('        ', $Form, '->SetName(')"/>
<xsl:call-template name="Literal"><xsl:with-param name="Text" select="$Form"/></xsl:call-template>
<xsl:text>);
</xsl:text>
<xsl:for-each select="widget/property[string | number | bool | enum | cstring]">
    <xsl:value-of select="concat('        ', $Form, '->SetProperty(')"/>
    <xsl:call-template name="Literal"><xsl:with-param name="Text" select="@name"/></xsl:call-template>
    <xsl:text>, </xsl:text>
    <xsl:call-template name="Literal"><xsl:with-param name="Text" select="*"/></xsl:call-template>
    <xsl:text>);
</xsl:text>
</xsl:for-each>
<xsl:for-each select="widget/widget">
    <xsl:variable name="Rect" select="property[@name = 'geometry']/rect"/>
    <xsl:variable name="Visible" select="not(property[@name = 'visible']/bool = 'false')"/>
    <xsl:if test="@class != 'QLabel'">
        <xsl:message terminate="yes">
            <xsl:value-of select="concat(@name, ' is a ', @class, ': a described window has labels only')"/>
        </xsl:message>
    </xsl:if>
    <xsl:if test="not($Rect)">
        <xsl:message terminate="yes">
            <xsl:value-of select="concat(@name, '.geometry is missing')"/>
        </xsl:message>
    </xsl:if>
    <xsl:if test="$Visible and string(property[@name = 'text']/string) != ''">
        <xsl:message terminate="yes">
            <xsl:value-of select="concat(@name, ' shows text, which a described window does not write')"/>
        </xsl:message>
    </xsl:if>
    <xsl:value-of select="concat('        ', $Form, '->AddLabel({', $Rect/x, ', ', $Rect/y, ', ',
                                 $Rect/x + $Rect/width, ', ', $Rect/y + $Rect/height, '}, ',
                                 $Visible, ');&#10;')"/>
</xsl:for-each>
<xsl:text>    }
};

} // namespace Ui
</xsl:text>
</xsl:template>

<!-- Text as a C++ raw string literal, which takes every character as it is, up to its end. -->
<xsl:template name="Literal">
    <xsl:param name="Text"/>
    <xsl:if test="contains($Text, ')ui&quot;')">
        <xsl:message terminate="yes">
            <xsl:value-of select="concat('text with )ui&quot; in it: ', $Text)"/>
        </xsl:message>
    </xsl:if>
    <xsl:value-of select="concat('R&quot;ui(', $Text, ')ui&quot;')"/>
</xsl:template>

</xsl:stylesheet>
