; RESIDENT.COM: just enough of a shell to test against. It keeps a byte for each subfunction and
; one data item, and spoils every register that a shell may spoil.
        cpu     386
        org     100h

CAPACITY        equ     512
CARRY           equ     0001h
INTERRUPTS      equ     0200h
DIRECTION       equ     0400h
JUNK            equ     0A55Ah
UPPER_JUNK      equ     JUNK << 16

        jmp     install

previous        dd      0
values          times 256 db 0
item            db      0
length          dw      0
text            times CAPACITY db 0

handler:
        cmp     ah, 0F1h
        je      .ours
        jmp     far [cs:previous]
.ours:  push    si
        cmp     al, 00h
        je      .presence
        cmp     al, 04h
        je      .put_data
        cmp     al, 05h
        je      .get_data

        movzx   si, al
        cmp     dl, 01h
        je      .get_value
        mov     [cs:values + si], bl
        jmp     .spoil_bx
.get_value:
        mov     bl, [cs:values + si]
        mov     bh, JUNK >> 8
        jmp     .spoil_ax

.put_data:
        cmp     cx, CAPACITY
        jae     .spoil_bx
        mov     si, cx
        mov     [cs:text + si], bl
        cmp     bh, 01h
        jne     .spoil_bx
        mov     [cs:item], dl
        mov     [cs:length], cx
        jmp     .spoil_bx

.get_data:
        mov     bx, JUNK                ; any BH but 0 marks the end
        cmp     dl, [cs:item]
        jne     .spoil_ax
        cmp     cx, [cs:length]
        jae     .spoil_ax
        mov     si, cx
        movzx   bx, byte [cs:text + si]
        jmp     .spoil_ax

.presence:
        mov     ax, JUNK | 0FFh
        mov     bx, JUNK
        jmp     .spoil_the_rest
.spoil_bx:
        mov     bx, JUNK
.spoil_ax:
        mov     ax, JUNK
.spoil_the_rest:
        mov     cx, JUNK
        mov     dx, cx
        mov     es, cx
        mov     si, sp
        or      word [ss:si + 6], DIRECTION | CARRY     ; the flags that IRET restores
        and     word [ss:si + 6], ~INTERRUPTS           ; as after RETF 2 without STI
        pop     si
        or      esi, UPPER_JUNK
        or      edi, UPPER_JUNK
        or      ebp, UPPER_JUNK
        or      esp, UPPER_JUNK
        iret

install:
        mov     ax, 352Fh               ; get the vector
        int     21h
        mov     [previous], bx
        mov     [previous + 2], es
        mov     ax, 252Fh               ; set it
        mov     dx, handler
        int     21h
        mov     ax, 3100h               ; stay resident, up to `install`
        mov     dx, (install - $$ + 100h + 15) / 16
        int     21h
